fn zeige(s: String) {
    println!("{}", s);
}

fn main() {
    let v = vec![String::from("a")];
    zeige(v[0]);
}
