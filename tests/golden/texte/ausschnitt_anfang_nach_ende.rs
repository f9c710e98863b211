fn main() {
    let s = String::from("abcdef");
    let a = 4;
    println!("{}", &s[a..2]);
}
