fn main() {
    let a = 1;
    let mut r = &a;
    loop {
        let x = 5;
        r = &x;
        break;
    }
    println!("{}", r);
}
