fn f(x: i32) -> i32 {
    x = x + 1;
    x
}

fn main() {
    println!("{}", f(1));
}
