fn main() {
    let s = "abc";
    let v: Vec<i32> = s.chars().collect();
}
