fn main() {
    let s = String::from("Kaffee");
    let r: &str = &s;
    let leer: &str = "";
    println!("{} {} {}", r, r.len(), leer.is_empty());
}
