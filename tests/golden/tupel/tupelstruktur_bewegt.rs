struct Name(String);

fn main() {
    let n = Name(String::from("Ada"));
    let Name(s) = n;
    println!("{} {}", s, n.0);
}
