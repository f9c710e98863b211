use std::num::ParseIntError;

fn summe(a: &str, b: &str) -> Result<i32, ParseIntError> {
    let x: i32 = a.trim().parse()?;
    let y = b.trim().parse::<i32>()?;
    Ok(x + y)
}

fn main() {
    println!("{:?}", summe("3", " 4 "));
    println!("{:?}", summe("3", "vier"));
    match summe("", "1") {
        Ok(s) => println!("{}", s),
        Err(e) => println!("Fehler: {}", e),
    }
}
