fn main() {
    let x = 3;
    assert!(x == 3);
    assert!(x > 1, "x ist {}", x);
    assert!(x > 2, "x ist zu klein");
    println!("durch");
    assert!(x == 4, "x ist {}", x);
    println!("nie");
}
