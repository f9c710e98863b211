fn main() {
    let x = 7;
    match x { 1..=9 => println!("ja"), _ => println!("nein") }
}
