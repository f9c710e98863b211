struct P(i64, i64);
