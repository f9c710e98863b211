struct P {
    name: String,
}

fn main() {
    let p = P { name: String::from("a") };
    let n = p.name;
    println!("{} {}", n, p.name.len());
}
