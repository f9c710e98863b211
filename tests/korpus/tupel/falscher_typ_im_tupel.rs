fn paar() -> (i32, String) {
    (1, "zwei")
}

fn main() {
    println!("{:?}", paar());
}
