struct Person {
    name: String,
    alter: u32,
}

fn main() {
    let p = Person { name: String::from("Ada"), alter: 36 };
    let Person { name, .. } = p;
    println!("{} {}", name, p.alter);
    println!("{}", p.name);
}
