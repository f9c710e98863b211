fn add(v: &mut Vec<i64>) { v.push(1); }
fn main() {
    let mut w = Vec::new();
    add(&mut w);
    add(&mut w);
    let r = &w;
    println!("{:?} {}", r, w.len());
}
