fn main() {
    let a = [1, 2, 3];
    let von = a.len() + 1;
    println!("{:?}", &a[von..]);
}
