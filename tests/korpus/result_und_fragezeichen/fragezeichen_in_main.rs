fn main() {
    let n: i32 = "17".parse()?;
    println!("{}", n);
}
