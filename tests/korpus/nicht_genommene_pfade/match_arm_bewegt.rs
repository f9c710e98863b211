fn main() {
    let s = String::from("a");
    let n = 3;
    match n {
        1 => println!("{}", s),
        2 => {
            let t = s;
            println!("{}", t);
        }
        _ => {}
    }
    println!("{}", s);
}
