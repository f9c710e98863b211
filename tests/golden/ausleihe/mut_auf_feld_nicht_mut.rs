struct P { x: i64 }
fn main() {
    let p = P { x: 1 };
    std::mem::swap(&mut p.x, &mut 5);
}
