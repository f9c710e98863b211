fn main() {
    let mut stapel = vec![1, 2, 3];
    let m = &mut stapel;
    stapel.pop();
    m.push(9);
    println!("{:?}", stapel);
}
