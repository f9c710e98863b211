fn rest(a: i32, b: i32) -> i32 {
    a % b
}

fn main() {
    println!("{}", rest(i32::MIN, -1));
}
