fn main() {
    let n = zahl()?;
}
