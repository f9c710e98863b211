// Once computed with a zero, this divided by zero without a word.
fn main() {
    let mut x = 1.5;
    let b = false;
    x /= b;
    println!("{}", x);
}
