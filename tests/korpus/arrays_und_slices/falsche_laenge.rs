fn main() {
    let a: [i32; 3] = [1, 2];
    println!("{:?}", a);
}
