fn erstes(v: &Vec<i32>) -> &i32 {
    &v[0]
}

fn main() {
    let mut v = vec![1, 2];
    let e = erstes(&v);
    v.push(3);
    println!("{}", e);
}
