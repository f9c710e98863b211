fn erstes(v: &mut Vec<String>) -> String {
    v[0]
}

fn main() {
    let mut v = vec![String::from("a")];
    println!("{}", erstes(&mut v));
}
