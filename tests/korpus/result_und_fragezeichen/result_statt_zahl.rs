fn main() {
    let text = "12";
    let n: i32 = text.parse::<i32>();
    println!("{}", n * 2);
}
