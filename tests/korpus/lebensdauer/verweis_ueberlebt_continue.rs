fn main() {
    let a = 1;
    let mut r = &a;
    for i in 0..3 {
        let x = i;
        if i == 1 {
            r = &x;
            continue;
        }
        println!("{}", r);
    }
}
