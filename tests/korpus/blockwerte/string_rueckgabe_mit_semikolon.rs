fn gruss(name: &String) -> String {
    let mut s = String::from("Hallo ");
    s.push_str(name);
    s;
}

fn main() {
    println!("{}", gruss(&String::from("Eva")));
}
