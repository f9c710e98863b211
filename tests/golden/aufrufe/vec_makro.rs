fn main() {
    let mut z = vec![vec![0; 3]; 2];
    z[0].push(1);
    z[1][2] = 5;
    println!("{:?}", z);
    let leer = vec![0; -1];
    let e: Vec<i64> = vec![];
    let gemischt = vec![1, 2.5, true];
    println!("{:?} {:?} {:?}", leer, e, gemischt);
}
