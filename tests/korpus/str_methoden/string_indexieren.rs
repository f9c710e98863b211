fn main() {
    let s = String::from("hallo");
    let erster = s[0];
    println!("{}", erster);
}
