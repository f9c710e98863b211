struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let p = Person { name: String::from("Mia"), alter: 8 };
    let n = p.name;
    println!("{} {}", n, p.alter);
    let q = p;
    println!("{}", q.alter);
}
