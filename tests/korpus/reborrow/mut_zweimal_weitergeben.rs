fn f(v: &mut Vec<i32>) {
    v.push(1);
}

fn main() {
    let mut v = Vec::new();
    f(&mut v);
    f(&mut v);
    let r = &mut v;
    f(r);
    f(r);
    println!("{:?}", v);
}
