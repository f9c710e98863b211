fn main() {
    struct S { x: i64 }
}
