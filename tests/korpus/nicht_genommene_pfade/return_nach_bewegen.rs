fn nimm(s: String) {
    println!("{}", s);
}

fn f(s: String, c: bool) {
    if c {
        nimm(s);
        return;
    }
    println!("{}", s);
}

fn main() {
    f(String::from("x"), true);
}
