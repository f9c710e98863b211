struct Person {
    name: String,
}

fn main() {
    let p = Person { name: String::from("Kai") };
    p.name.push_str("!");
    println!("{}", p.name);
}
