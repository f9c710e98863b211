struct P { x: i64, y: i64 }
struct Leer {}
fn main() {
    let p = P { y: 1, x: 2 };
    println!("{:?}", p);
    println!("{}", p.x);
    let l = Leer {};
    println!("{:?}", l);
}
