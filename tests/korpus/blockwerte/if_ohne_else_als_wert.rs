fn main() {
    let kalt = true;
    let x = if kalt { 1 };
    println!("{:?}", x);
}
