fn main() {
    let mut i = 0;
    while i < 3000 { println!("Zeile {}", i); i += 1; }
    let leer: Vec<i32> = Vec::new();
    let x = leer[i];
}
