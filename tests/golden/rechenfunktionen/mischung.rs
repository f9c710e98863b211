fn flaeche(r: f64) -> f64 {
    3.14159 * r * r
}

fn main() {
    println!("{:.2}", flaeche(2.0));
    println!("{:.2}", flaeche(2));
}
