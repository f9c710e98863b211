fn addierer(n: i32) -> impl Fn(i32) -> i32 {
    |x| x + n
}

fn main() {
    let plus_zwei = addierer(2);
    println!("{}", plus_zwei(5));
}
