fn main() {
    let mut a = 0;
    for i in 0..3 {
        let r = &mut a;
        *r += i;
    }
    let mut k = 0;
    while k < 2 {
        let s = &a;
        k += 1;
        println!("{}", s);
    }
    a += 10;
    println!("{}", a);
}
