fn main() {
    let x = -3;
    println!("x = {}", x);
    assert!(x > 0);
}
