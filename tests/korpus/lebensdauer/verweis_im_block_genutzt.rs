fn main() {
    let null = 0;
    let mut r = &null;
    {
        let x = 5;
        r = &x;
        println!("{}", r);
    }
    println!("{}", null);
}
