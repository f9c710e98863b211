fn f(a, b: i64) {}
