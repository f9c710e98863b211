// A loop that calls a method is not for the fast path; it runs as always.
fn main() {
    let s = String::from("abc");
    let mut n = 0;
    while n < 7 {
        n = n + s.len();
    }
    println!("{}", n);
}
