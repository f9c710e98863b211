fn f() i64 { 1 }
