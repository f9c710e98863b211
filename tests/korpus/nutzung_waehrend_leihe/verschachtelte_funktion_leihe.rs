fn laenge(s: &String) -> usize {
    s.len()
}

fn main() {
    let mut s = String::from("a");
    let r = &mut s;
    let n = laenge(&s);
    r.push_str("b");
    println!("{}", n);
}
