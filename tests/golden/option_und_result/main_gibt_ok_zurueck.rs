fn main() -> Result<(), std::num::ParseIntError> {
    let n: i32 = "41".parse()?;
    println!("{}", n + 1);
    Ok(())
}
