struct Person {
    name: String,
    alter: i64,
}

fn main() {
    let mut p = Person { name: String::from("Lena"), alter: 30 };
    let n = &p.name;
    p.name.push_str(" M.");
    println!("{} {}", n, p.alter);
}
