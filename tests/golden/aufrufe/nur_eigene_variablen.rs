fn zeige() { println!("{}", x); }
fn main() {
    let x = 1;
    zeige();
}
