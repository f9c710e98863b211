// A number with a bool is rejected, not computed with a zero.
fn main() {
    let n = 5;
    println!("{}", n * 2);
    let x = n + true;
    println!("{}", x);
}
