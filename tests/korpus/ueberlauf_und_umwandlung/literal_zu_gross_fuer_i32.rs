fn main() {
    let a: i32 = 3000000000;
    println!("{}", a);
}
