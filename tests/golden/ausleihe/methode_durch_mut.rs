fn main() {
    let mut w = vec![1];
    let r = &mut w;
    r.push(2);
    r.push(3);
    println!("{:?}", r);
    let x = r.pop();
    println!("{} {:?}", x, w);
}
