fn main() {
    if a > b { println!("a"); }
    *r = 5;
    match n { _ => 1 }
    -x;
    { 1 }
    &y;
    let z = ;
}
