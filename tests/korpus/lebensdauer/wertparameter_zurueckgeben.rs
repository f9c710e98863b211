fn waehle(a: &i64, s: String) -> &String {
    println!("{}", a);
    &s
}

fn main() {
    let s = String::from("x");
    println!("{}", waehle(&1, s));
}
