fn main() {
    let mut noten = vec![3, 1, 2];
    let r = &noten;
    noten.sort();
    println!("{}", r[0]);
}
