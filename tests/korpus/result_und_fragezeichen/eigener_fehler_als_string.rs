fn teilen(a: i32, b: i32) -> Result<i32, String> {
    if b == 0 {
        return Err(format!("{} durch null geht nicht", a));
    }
    Ok(a / b)
}

fn rechnen(a: i32, b: i32, c: i32) -> Result<i32, String> {
    let x = teilen(a, b)?;
    let y = teilen(x, c)?;
    Ok(x + y)
}

fn main() {
    println!("{:?}", rechnen(100, 5, 2));
    println!("{:?}", rechnen(100, 0, 2));
    match rechnen(7, 7, 0) {
        Ok(v) => println!("Ergebnis {}", v),
        Err(f) => println!("Fehler: {}", f),
    }
}
