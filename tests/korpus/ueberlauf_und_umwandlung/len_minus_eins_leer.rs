fn main() {
    let v: Vec<i32> = Vec::new();
    let letzter = v.len() - 1;
    println!("{}", letzter);
}
