fn main() {
    println!("a");
    let mut i = 0;
    while true { i += 1; if i == 2 { return; } }
    println!("nie");
}
