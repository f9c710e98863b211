fn anhaengen(v: &mut Vec<i32>) {
    v.push(0);
}

fn main() {
    let mut v = vec![1];
    let r = &v;
    anhaengen(&mut v);
    println!("{}", r[0]);
}
