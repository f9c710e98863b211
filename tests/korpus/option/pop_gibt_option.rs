fn main() {
    let mut stapel = vec![3, 4];
    let oben: i32 = stapel.pop();
    println!("{} {}", oben, stapel.len());
}
