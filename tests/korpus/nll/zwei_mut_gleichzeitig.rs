fn main() {
    let mut einkauf = String::from("Milch");
    let a = &mut einkauf;
    let b = &mut einkauf;
    a.push_str(", Eier");
    b.push_str(", Mehl");
    println!("{}", einkauf);
}
