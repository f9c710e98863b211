struct P { x: i64, y: i64 }
struct L { name: String, punkte: Vec<P> }
fn main() {
    let p = P { x: 1, y: 2 };
    let l = L { name: String::from("Linie"), punkte: vec![P { x: 0, y: 0 }, p] };
    let r = &l;
    let rr = &r;
    println!("{:?}", l);
    println!("{:?}", rr);
    let v = vec![&1, &2];
    println!("{:?} {}", v, ());
}
