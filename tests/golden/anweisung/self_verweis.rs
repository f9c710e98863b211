struct P { x: i64 }
fn f(&self) {}
