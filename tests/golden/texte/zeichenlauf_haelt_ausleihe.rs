fn main() {
    let mut s = String::from("ab");
    let it = s.chars();
    s.push('x');
    for c in it {
        println!("{}", c);
    }
}
