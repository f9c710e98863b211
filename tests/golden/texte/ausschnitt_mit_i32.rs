fn main() {
    let s = String::from("abc");
    let i: i32 = 1;
    println!("{}", &s[i..]);
}
