fn main() {
    let x = 3;
    assert!(x == 3);
    assert!(x > 1, "x ist {}", x);
    println!("durch");
    assert!(x == 4, "x ist {}", x);
    println!("nie");
}
