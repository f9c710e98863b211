fn main() {
    let text = "zwölf";
    println!("lese {}", text);
    let n: i32 = text.parse().unwrap();
    println!("{}", n);
}
