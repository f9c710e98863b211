fn nimm(s: String) -> String { s }
fn main() {
    let a = "Hallo";
    let b = a;
    println!("{} {}", a, b);
    let c = nimm(a);
    let v = vec![a, 'x'];
    println!("{} {} {:?}", a, c, v);
    let mut d = a;
    d.push_str("!");
    println!("{} {}", a, d);
}
