fn main() {
    let s = "aäb";
    println!("{}", &s[0..=1]);
}
