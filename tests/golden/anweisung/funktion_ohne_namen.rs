fn (a: i64) {}
