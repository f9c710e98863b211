fn main() {
    let v = Vec::<i64>::new();
}
