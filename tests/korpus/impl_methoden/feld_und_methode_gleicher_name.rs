struct Person {
    alter: u32,
}

impl Person {
    fn alter(&self) -> u32 {
        self.alter
    }
}

fn main() {
    let p = Person { alter: 30 };
    println!("{} {}", p.alter, p.alter());
}
