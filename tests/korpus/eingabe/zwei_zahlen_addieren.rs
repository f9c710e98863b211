use std::io;

fn main() {
    let mut a = String::new();
    let mut b = String::new();
    io::stdin().read_line(&mut a).unwrap();
    io::stdin().read_line(&mut b).unwrap();
    let x: i64 = a.trim().parse().unwrap();
    let y: i64 = b.trim().parse().expect("keine Zahl");
    println!("{} + {} = {}", x, y, x + y);
}
