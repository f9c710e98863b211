fn main() {
    println!("start");
    let x = !5;
}
