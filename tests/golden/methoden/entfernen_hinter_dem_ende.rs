// rustc 1.95: prints "a", then panics at 6:7 with
// "removal index (is 3) should be < len (is 3)"
fn main() {
    let mut v = vec![1, 2, 3];
    println!("a");
    v.remove(3);
}
