fn f(mut 1: i64) {}
