fn summe(v: &Vec<i32>) -> i32 {
    let mut s = 0;
    for x in v {
        s += x;
    }
    s
}

fn main() {
    let v = vec![2000000000, 2000000000];
    println!("{}", summe(&v));
}
