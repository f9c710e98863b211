struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let p = Person { name: String::from("Mia"), alter: 8 };
    let a = p.name.clone();
    let q = p;
    println!("{} {}", a, q.name);
}
