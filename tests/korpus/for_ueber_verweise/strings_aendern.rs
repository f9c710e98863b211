fn main() {
    let mut namen = vec![String::from("Ali"), String::from("Bea")];
    for n in &mut namen {
        n.push_str("!");
    }
    println!("{} {}", namen[0], namen[1]);
}
