fn main() {
    let x = 1;
    let x = x + 1;
    println!("{}", x);
    let mut s = String::new();
    let t = s;
    s = String::from("b");
    println!("{} [{}]", s, t);
}
