fn main() {}
/* bis zum Ende /* offen */
fn f() { let x = ; }
