use std::io;

fn main() {
    let mut s = String::new();
    io::stdin().read_line(&mut s).unwrap();
    let n = s.trim().parse::<i64>().unwrap();
    let x: f64 = "2.5".parse::<f64>().expect("Zahl");
    println!("{} {}", n + 1, x);
    let k = "7x".parse::<u8>().unwrap();
}
