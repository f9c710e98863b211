fn f(s: &String) -> &String {
    s
}

fn main() {
    let s = String::from("a");
    let r = f(&s);
    let t = s;
    println!("{} {}", r, t);
}
