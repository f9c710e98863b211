fn main() {
    let n = 1;
    let s = match n {
        1 => "eins",
        _ => 0,
    };
    println!("{}", s);
}
