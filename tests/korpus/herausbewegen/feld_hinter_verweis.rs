struct Person {
    name: String,
}

fn name_von(p: &Person) -> String {
    p.name
}

fn main() {
    let p = Person { name: String::from("Jan") };
    println!("{}", name_von(&p));
}
