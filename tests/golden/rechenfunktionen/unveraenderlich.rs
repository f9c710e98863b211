fn zaehle(n: i64) -> i64 {
    let z = 0;
    for _ in 0..n {
        z += 1;
    }
    z
}

fn main() {
    println!("{}", zaehle(3));
}
