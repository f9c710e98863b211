fn main() {
    let x = i32::MAX + 1;
    println!("{}", x);
}
