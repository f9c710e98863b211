// rustc: fehler E0599 in Zeile 8 (no method named `clone` found for struct `Punkt` in the current scope:)
struct Punkt {
    x: i32,
}

fn main() {
    let p = Punkt { x: 1 };
    let q = p.clone();
    println!("{}", q.x);
}
