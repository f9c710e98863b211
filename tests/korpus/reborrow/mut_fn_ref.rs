fn erstes(v: &mut Vec<i32>) -> &mut i32 {
    &mut v[0]
}

fn main() {
    let mut v = vec![1, 2];
    let e = erstes(&mut v);
    v.push(3);
    *e += 1;
}
