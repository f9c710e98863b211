fn zahl() -> &i64 {
    &5
}

fn main() {
    println!("{}", zahl());
}
