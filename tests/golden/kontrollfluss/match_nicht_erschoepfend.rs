fn main() {
    let x = 7;
    let a = match x { 1 | 2 => "a", _ => "b" };
    println!("{}", a);
    let b = match x { 1 | 2 => "a", 3 => "c" };
}
