fn lesen(s: &str) -> Result<i32, String> {
    s.parse::<i32>().map_err(|e| format!("{:?}: {}", s, e))
}

fn main() -> Result<(), String> {
    let a = lesen("20")?;
    let b = lesen("22")?;
    println!("{}", a + b);
    Ok(())
}
