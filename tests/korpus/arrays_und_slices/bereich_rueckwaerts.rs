fn main() {
    let v = vec![1, 2, 3, 4];
    let von = 3;
    let bis = 1;
    println!("{:?}", &v[von..bis]);
}
