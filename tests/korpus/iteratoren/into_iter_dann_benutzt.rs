fn main() {
    let namen = vec![String::from("a"), String::from("b")];
    let gross: Vec<String> = namen.into_iter().map(|s| s.to_uppercase()).collect();
    println!("{:?} {:?}", gross, namen);
}
