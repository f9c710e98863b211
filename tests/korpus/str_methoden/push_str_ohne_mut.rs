fn main() {
    let gruss = String::from("Hallo");
    gruss.push_str(", Welt");
    println!("{}", gruss);
}
