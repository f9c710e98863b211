fn main() {
    let eingaben = vec!["5", "sieben"];
    for e in eingaben {
        let n: u32 = e.parse().unwrap();
        println!("{}", n + 1);
    }
}
