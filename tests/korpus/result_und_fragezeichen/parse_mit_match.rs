fn main() {
    for text in ["42", "-7", "3.5", "", "zwölf", " 8"] {
        match text.parse::<i64>() {
            Ok(n) => println!("{:?} -> {}", text, n * 2),
            Err(e) => println!("{:?} -> Fehler: {}", text, e),
        }
    }
    let f: Result<f64, _> = "2.5e2".parse::<f64>();
    println!("{:?}", f);
    println!("{:?}", "x".parse::<f64>().is_err());
}
