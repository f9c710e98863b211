fn main() {
    let mut einkauf = String::from("Milch");
    let a = &mut einkauf;
    a.push_str(", Eier");
    let b = &mut einkauf;
    b.push_str(", Mehl");
    println!("{}", einkauf);
}
