struct P { x: i64, name: String }
struct L { von: P, punkte: Vec<P> }
fn main() {
    let l = L { von: P { x: 1, name: String::from("a") }, punkte: vec![P { x: 2, name: String::from("b\"") }] };
    println!("{:?}", l);
    println!("{:#?}", l);
    println!("{:>4?}", l);
}
