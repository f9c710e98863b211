// Writing past the end of a Vec<bool> panics with Rust's text.
fn main() {
    let mut v = vec![false; 3];
    let r = &mut v;
    r[2] = true;
    println!("{:?}", v);
    v[3] = true;
}
