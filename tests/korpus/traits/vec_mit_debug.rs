fn main() {
    let v = vec![1, 2, 3];
    let w: Vec<String> = vec![String::from("a")];
    println!("{:?} {:?}", v, w);
}
