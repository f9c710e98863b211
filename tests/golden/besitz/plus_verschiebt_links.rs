fn main() {
    let s1 = String::from("a");
    let s2 = String::from("b");
    let s3 = s1 + &s2;
    let s4 = s1 + &s2;
    println!("{} {} {}", s1, s3, s4);
}
