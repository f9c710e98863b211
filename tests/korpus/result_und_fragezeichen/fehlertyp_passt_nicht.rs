fn alter(text: &str) -> Result<u8, String> {
    let n: u8 = text.parse()?;
    Ok(n)
}

fn main() {
    println!("{:?}", alter("30"));
}
