struct Person {
    name: String,
    alter: u32,
}

impl Person {
    fn name(&self) -> String {
        self.name
    }

    fn alter(&self) -> u32 {
        self.alter
    }
}

fn main() {
    let p = Person { name: String::from("Rosa"), alter: 8 };
    println!("{} {}", p.name(), p.alter());
}
