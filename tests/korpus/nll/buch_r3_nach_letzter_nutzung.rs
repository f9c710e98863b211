fn main() {
    let mut s = String::from("Hallo");
    let r1 = &s;
    let r2 = &s;
    println!("{} und {}", r1, r2);
    let r3 = &mut s;
    r3.push_str(" Welt");
    println!("{}", r3);
}
