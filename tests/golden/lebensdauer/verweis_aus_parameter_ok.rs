fn erstes(v: &Vec<String>) -> &String {
    &v[0]
}

fn main() {
    let mut v = vec![String::from("a"), String::from("b")];
    let e = erstes(&v);
    println!("{}", e);
    v.push(String::from("c"));
    println!("{}", v.len());
}
