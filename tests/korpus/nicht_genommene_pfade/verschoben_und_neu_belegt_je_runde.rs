fn main() {
    let mut namen = Vec::new();
    let mut s = String::from("a");
    for i in 0..3 {
        namen.push(s);
        s = String::from("b");
        if i == 2 {
            println!("{}", s);
        }
    }
    println!("{}", namen.len());
}
