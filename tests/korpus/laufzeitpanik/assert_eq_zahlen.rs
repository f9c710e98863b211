fn quadrat(x: i32) -> i32 {
    x * x
}

fn main() {
    assert_eq!(quadrat(3), 9);
    println!("3 geht");
    assert_eq!(quadrat(4), 15);
}
