fn main() {
    let a = vec![vec![1, 2], vec![3]];
    let mut b = a.clone();
    b[0].push(9);
    b.push(vec![4]);
    println!("{:?} {:?}", a, b);
}
