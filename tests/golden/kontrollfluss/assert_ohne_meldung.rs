fn main() {
    let x = -3;
    let v = vec![1, 2];
    assert!(v.len() == 2);
    println!("x = {}", x);
    assert!(x   >
        0);
}
