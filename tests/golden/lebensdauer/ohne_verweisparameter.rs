fn gruss() -> &String {
    let s = String::from("Hallo");
    &s
}

fn main() {
    println!("{}", gruss());
}
