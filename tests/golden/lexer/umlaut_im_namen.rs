fn main() {
    let größe = 1;
    let straße_λ = größe + 1;
    println!("{größe} {}", straße_λ);
}
