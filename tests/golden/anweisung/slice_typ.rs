fn summe(v: &[i64]) -> i64 { 0 }
