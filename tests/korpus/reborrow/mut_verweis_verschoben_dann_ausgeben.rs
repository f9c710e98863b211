fn main() {
    let mut x = 5;
    let r = &mut x;
    let k = r;
    println!("{}", r);
}
