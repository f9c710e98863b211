fn erstes(v: &Vec<String>) -> &String {
    &v[0]
}

fn main() {
    let v = vec![String::from("a"), String::from("b")];
    println!("{}", erstes(&v));
}
