fn main() {
    let mut liste = vec![String::from("a"), String::from("b")];
    let r = &liste;
    liste.clear();
    println!("{}", r.len());
}
