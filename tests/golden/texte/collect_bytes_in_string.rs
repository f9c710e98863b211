fn main() {
    let s = "abc";
    let v: String = s.bytes().collect();
}
