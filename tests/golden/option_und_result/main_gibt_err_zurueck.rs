fn pruefen(n: i32) -> Result<i32, String> {
    if n > 10 {
        Err(format!("{} ist zu groß", n))
    } else {
        Ok(n)
    }
}

fn main() -> Result<(), String> {
    let a = pruefen(3)?;
    println!("a = {}", a);
    let b = pruefen(42)?;
    println!("b = {}", b);
    Ok(())
}
