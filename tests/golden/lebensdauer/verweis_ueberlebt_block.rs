fn main() {
    let eins = 1;
    let mut r = &eins;
    {
        let x = 5;
        r = &x;
    }
    println!("{}", r);
}
