fn teile(a: i32, b: i32) -> i32 {
    a / b
}

fn main() {
    println!("{}", teile(10, 2));
    println!("{}", teile(10, 0));
}
