fn main() {
    let a = 5;
    let r = &a;
    let rr = &r;
    println!("{} {}", rr, **rr + 1);
    let mut v = vec![1];
    let m = &mut v;
    let mm = &mut *m;
    mm.push(2);
    println!("{:?}", v);
}
