fn main() {
    let leer: Vec<i64> = Vec::new();
    println!("{}", false && leer[5] == 1);
    println!("{}", true || 1 / 0 == 1);
    println!("{}", true && 2 > 1);
}
