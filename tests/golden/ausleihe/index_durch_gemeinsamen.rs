fn setze(v: &Vec<i64>) { v[0] = 1; }
fn main() {
    let w = vec![0];
    setze(&w);
}
