fn main() {
    let n = 4;
    let a = [0; n];
    println!("{:?}", a);
}
