struct Person {
    name: String,
}

fn main() {
    let p = Person { name: String::from("Mia") };
    for _ in 0..2 {
        let n = p.name;
        println!("{}", n);
    }
}
