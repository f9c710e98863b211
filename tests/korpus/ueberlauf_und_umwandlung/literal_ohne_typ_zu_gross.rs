fn main() {
    let einwohner = 8000000000;
    println!("{}", einwohner);
}
