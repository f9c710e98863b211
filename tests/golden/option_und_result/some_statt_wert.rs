fn main() {
    let v = vec![1, 2, 3];
    let x: i32 = v.first();
    println!("{}", x);
}
