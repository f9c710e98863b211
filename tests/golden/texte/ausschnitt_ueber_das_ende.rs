fn main() {
    let s = "abc";
    let bis = s.len() + 2;
    println!("{}", &s[1..bis]);
}
