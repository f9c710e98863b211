fn main() {
    let text = String::from("Hallo");
    let r = &text;
    let t = *r;
    println!("{}", t);
}
