struct Person {
    name: String,
    alter: i64,
}

fn zeige(p: &Person) {
    println!("{}", p.alter);
}

fn main() {
    let p = Person { name: String::from("Mia"), alter: 8 };
    let a = p.name;
    zeige(&p);
    println!("{}", a);
}
