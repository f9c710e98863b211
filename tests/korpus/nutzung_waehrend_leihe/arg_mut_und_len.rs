fn f(v: &mut Vec<usize>, n: usize) {
    v.push(n);
}

fn main() {
    let mut v = vec![1];
    f(&mut v, v.len());
    println!("{:?}", v);
}
