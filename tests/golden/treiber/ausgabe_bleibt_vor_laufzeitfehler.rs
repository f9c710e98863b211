fn teilen(a: i32, b: i32) -> i32 {
    a / b
}

fn main() {
    println!("eins");
    print!("zwei");
    let x = teilen(7, 0);
    println!("nie {}", x);
}
