fn f(x: i32) -> i32 {
    if x > 5 { unreachable!("x war {}", x) }
    if x > 3 { unimplemented!() }
    if x > 1 { todo!("spaeter") }
    x * 10
}
fn main() {
    println!("{}", f(1));
    println!("{}", f(9));
}
