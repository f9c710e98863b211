fn main() {
    let r: Result<i32, String> = Err(String::from("kaputt"));
    let n = r.expect("keine Zahl");
    println!("{}", n);
}
