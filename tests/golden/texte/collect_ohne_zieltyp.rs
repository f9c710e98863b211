fn main() {
    let s = "abc";
    let v = s.chars().collect();
}
