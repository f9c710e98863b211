fn main() {
    println!("eins");
    print!("zwei");
    let x = 7 / 0;
    println!("nie");
}
