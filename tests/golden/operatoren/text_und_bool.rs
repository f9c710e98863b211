fn main() {
    let a = String::from("ab");
    let b = String::from("ab");
    println!("{} {} {}", a == b, a != "abc", a + "c");
    println!("{} {} {}", true == false, true != false, !true);
    let r = &b;
    let s = &b;
    println!("{} {}", r == s, *r == "ab");
    println!("{}", &3 + &4);
}
