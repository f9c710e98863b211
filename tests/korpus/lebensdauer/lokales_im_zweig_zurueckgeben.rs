fn f(v: &Vec<String>) -> &String {
    if v.len() > 5 {
        let s = String::from("x");
        return &s;
    }
    &v[0]
}

fn main() {
    let v = vec![String::from("a")];
    println!("{}", f(&v));
}
