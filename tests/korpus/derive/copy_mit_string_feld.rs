#[derive(Clone, Copy)]
struct Person {
    name: String,
}

fn main() {
    let p = Person { name: String::from("Uwe") };
    println!("{}", p.name);
}
