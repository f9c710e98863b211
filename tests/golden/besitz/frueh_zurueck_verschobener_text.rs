fn waehle(a: String, lang: bool) -> String {
    let b = a;
    if lang {
        return a;
    }
    b
}

fn main() {
    let s = String::from("Hallo");
    println!("{}", waehle(s, true));
}
