fn main() {
    let r: Result<i32, String> = Ok(1);
    match r {
        Ok(n) => println!("{}", n),
    }
}
