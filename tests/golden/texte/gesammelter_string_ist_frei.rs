fn main() {
    let mut s = String::from("a b");
    let t: String = s.chars().rev().collect();
    s.push('x');
    let n = s.chars().count();
    println!("{} {} {}", t, s, n);
}
