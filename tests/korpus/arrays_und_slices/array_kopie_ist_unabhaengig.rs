fn aendern(mut a: [i32; 3]) -> [i32; 3] {
    a[0] = 99;
    a
}

fn main() {
    let a = [1, 2, 3];
    let b = aendern(a);
    let mut c = a;
    c[2] = 0;
    println!("{:?} {:?} {:?}", a, b, c);
    println!("{}", a == [1, 2, 3]);
}
