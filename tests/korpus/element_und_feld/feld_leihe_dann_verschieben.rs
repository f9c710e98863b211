struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let p = Person { name: String::from("Lena"), alter: 30 };
    let r = &p.name;
    let q = p;
    println!("{} {}", r, q.alter);
}
