fn nimm(s: String) {
    println!("nimm {}", s);
}

fn main() {
    let a = "hallo";
    let b = a;
    println!("{} {}", a, b);
    nimm(a);
    println!("{}", a);
    let c = 'x';
    let d = c;
    let v = vec![c, d];
    println!("{} {:?}", c, v);
}
