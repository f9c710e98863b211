fn main() {
    let n = 3;
    let text = match n {
        1 => "eins",
        _ => 0,
    };
    println!("{}", text);
}
