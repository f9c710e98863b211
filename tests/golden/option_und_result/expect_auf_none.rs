fn main() {
    let mut v = vec![1];
    v.pop();
    let x = v.pop().expect("der Stapel ist leer");
    println!("{}", x);
}
