fn f(v: Vec<i64) {}
