struct Person {
    name: String,
}

fn name_von(p: &Person) -> String {
    p.name
}

fn main() {
    println!("{}", name_von(&Person { name: String::from("Jan") }));
}
