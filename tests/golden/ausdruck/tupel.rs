fn main() {
    let t = (1, 2);
    let eins = (5,);
    println!("{:?} {:?} {:?}", t, eins, ());
}
