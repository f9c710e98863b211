struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let mut p = Person { name: String::from("Mia"), alter: 8 };
    let a = p.name;
    p.name = String::from("Tom");
    let q = p;
    println!("{} {} {}", a, q.name, q.alter);
}
