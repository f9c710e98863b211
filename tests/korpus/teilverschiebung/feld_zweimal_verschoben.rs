struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let p = Person { name: String::from("Mia"), alter: 8 };
    let a = p.name;
    let b = p.name;
    println!("{} {} {}", a, b, p.alter);
}
