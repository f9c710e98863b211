fn main() {
    let a = [10, 20, 30];
    let mut i = 0;
    while i <= a.len() {
        println!("{}", a[i]);
        i += 1;
    }
}
