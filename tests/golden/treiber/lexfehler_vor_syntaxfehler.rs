fn main() {
    let x = ;
}
fn f() { let s = "offen }
