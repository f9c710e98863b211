fn main() {
    let v = vec![String::from("a")];
    for s in v.into_iter() {
        println!("{}", s);
    }
    println!("{}", v.len());
}
