fn id(r: &mut i64) -> &mut i64 { r }
fn main() {
    let mut a = 1;
    let r = id(&mut a);
    *r = 5;
    println!("{}", a);
    let v = vec![r];
    a = 2;
}
