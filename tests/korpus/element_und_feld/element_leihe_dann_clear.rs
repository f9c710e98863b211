fn main() {
    let mut woerter = vec![String::from("eins"), String::from("zwei")];
    let e = &woerter[1];
    woerter.clear();
    println!("{}", e);
}
