fn f(v: &Vec<i32>) -> i32 {
    let x = 5;
    let r = &x;
    if v.len() > 0 {
        return *r;
    }
    v[0]
}

fn main() {
    println!("{}", f(&vec![1]));
}
