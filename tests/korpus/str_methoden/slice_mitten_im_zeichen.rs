fn main() {
    let wort = String::from("über");
    println!("{}", &wort[2..]);
    println!("{}", &wort[1..]);
}
