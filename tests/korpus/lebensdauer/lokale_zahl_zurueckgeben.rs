fn groesser(v: &Vec<i64>) -> &i64 {
    let x = v[0] + 1;
    &x
}

fn main() {
    let v = vec![1];
    println!("{}", groesser(&v));
}
