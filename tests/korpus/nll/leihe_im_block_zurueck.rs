fn main() {
    let mut x = 1;
    let r = {
        let y = &x;
        y
    };
    x = 2;
    println!("{}", r);
}
