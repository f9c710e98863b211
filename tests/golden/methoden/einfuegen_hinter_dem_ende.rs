// rustc 1.95: panics at 4:7 with "insertion index (is 1) should be <= len (is 0)"
fn main() {
    let mut v: Vec<String> = Vec::new();
    v.insert(1, String::from("x"));
}
