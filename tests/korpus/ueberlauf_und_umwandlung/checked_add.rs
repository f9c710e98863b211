fn main() {
    let a: i32 = 2000000000;
    for b in vec![1000, 2000000000] {
        match a.checked_add(b) {
            Some(s) => println!("Summe {}", s),
            None => println!("zu gross"),
        }
    }
}
