fn main() {
    let mut v = Vec::new();
    {
        let s = String::from("x");
        v.push(&s);
    }
    println!("{}", v.len());
}
