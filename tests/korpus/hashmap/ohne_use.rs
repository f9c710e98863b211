fn main() {
    let mut lager = HashMap::new();
    lager.insert("Nägel", 100);
    println!("{:?}", lager.get("Nägel"));
}
