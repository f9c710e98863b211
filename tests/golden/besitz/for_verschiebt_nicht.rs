fn main() {
    let v = vec![1, 2];
    for x in v { print!("{} ", x); }
    println!("{:?}", v);
    let m = match 1 { 1 => v, _ => vec![] };
    println!("{:?}", m);
    println!("{:?}", v);
}
