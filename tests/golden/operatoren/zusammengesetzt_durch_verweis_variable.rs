fn main() {
    let a = 5;
    let mut r = &a;
    r += 1;
    println!("{} {}", r, a);
    let mut x = 2.5;
    x *= 2.0;
    x -= 1.0;
    x /= 2.0;
    println!("{}", x);
    let mut t = String::from("a");
    t += "b";
    println!("{}", t);
    let mut n = 7;
    n %= 4;
    n += 1.0;
}
