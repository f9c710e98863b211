fn f(v: &mut Vec<String>) -> &String {
    v.push(String::from("x"));
    &v[0]
}

fn main() {
    let mut v = Vec::new();
    let r = f(&mut v);
    println!("{} {}", r, v.len());
}
