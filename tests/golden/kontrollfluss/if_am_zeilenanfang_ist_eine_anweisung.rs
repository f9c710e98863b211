fn main() {
    let a = 2;
    let b = 1;
    let mut x = 0;
    let r = &mut x;
    if a > b { println!("a"); }
    *r = 5;
    match a { _ => println!("m") }
    -1;
    { println!("block"); }
    *r += 1;
    println!("{}", x);
    let y = if a > b { 1 } else { 2 } * 3;
    let z = match b { 1 => 10, _ => 20 } - 1;
    println!("{} {}", y, z);
}
