fn main() {
    let v = vec![1, 2, 3, 4];
    let von = 3;
    println!("{:?}", &v[von..]);
    println!("{:?}", &v[von..1]);
}
