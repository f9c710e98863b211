fn main() {
    let einwohner: i64 = 8000000000;
    println!("{}", einwohner);
}
