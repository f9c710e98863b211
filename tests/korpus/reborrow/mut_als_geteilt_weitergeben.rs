fn zeige(v: &Vec<i32>) {
    println!("{:?}", v);
}

fn main() {
    let mut v = vec![1];
    let m = &mut v;
    zeige(m);
    m.push(2);
    zeige(&v);
}
