fn main() {
    let (a, mut b) = (1, 2);
    b += a;
    let ((c, _), d) = ((3, 'x'), "vier");
    println!("{} {} {} {}", a, b, c, d);
}
