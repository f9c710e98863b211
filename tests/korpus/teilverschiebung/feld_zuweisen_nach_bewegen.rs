struct P {
    name: String,
}

fn main() {
    let mut p = P { name: String::from("a") };
    let q = p;
    p.name = String::from("b");
    println!("{}", q.name);
}
