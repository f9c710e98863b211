#[derive(Debug)]
struct P { x: i64 }
