fn main() {
    let gut: Result<i32, String> = Ok(3);
    let schlecht: Result<i32, String> = Err(String::from("kaputt"));
    println!("{} {}", gut.is_ok(), schlecht.is_err());
    println!("{} {}", gut.clone().unwrap_or(0), schlecht.clone().unwrap_or(0));
    println!("{:?} {:?}", gut, schlecht);
    println!("{}", "300".parse::<u8>().is_err());
    match "300".parse::<u8>() {
        Ok(_) => println!("passt"),
        Err(e) => println!("{}", e),
    }
    match "-1".parse::<u32>() {
        Ok(_) => println!("passt"),
        Err(e) => println!("{}", e),
    }
}
