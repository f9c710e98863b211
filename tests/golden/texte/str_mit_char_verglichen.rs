fn main() {
    let s = "abc";
    if s == 'a' {}
}
