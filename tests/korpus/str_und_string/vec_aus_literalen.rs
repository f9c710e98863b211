fn main() {
    let v: Vec<String> = vec!["rot", "gruen"];
    println!("{}", v.len());
}
