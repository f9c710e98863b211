fn main() {
    let s = String::from("Brief");
    let n = 2;
    match n {
        1 => {
            let t = s;
            println!("{}", t);
        }
        _ => println!("kein Versand"),
    }
    println!("{}", s);
}
