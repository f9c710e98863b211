fn main() {
    let summe = |a: i32, b: i32| a + b;
    println!("{}", summe(1));
}
