fn main() {
    let x = 5;
    assert!(x == 5);
    assert!(x > 1, "x ist zu klein");
    println!("weiter");
    assert!(x > 10, "x ist zu klein: {}", x);
    println!("nie");
}
