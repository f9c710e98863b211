fn main() {
    let a = String::from("hallo");
    let b = a;
    println!("{}", b);
    println!("{}", a);
}
