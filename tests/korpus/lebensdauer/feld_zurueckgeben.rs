struct Person {
    name: String,
}

fn name(p: &Person) -> &String {
    &p.name
}

fn main() {
    let p = Person { name: String::from("Ole") };
    println!("{}", name(&p));
}
