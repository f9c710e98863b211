fn main() {
    let rechte = 0o758;
    println!("{}", rechte);
}
