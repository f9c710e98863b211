fn main() {
    vec![1].push(2);
}
