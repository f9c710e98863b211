trait Gruss {
    fn hallo(&self) -> String;
}

struct Person;

impl Gruss for Person {
    fn hallo(&self) -> String {
        String::from("Hallo")
    }
    fn tschuess(&self) -> String {
        String::from("Tschüss")
    }
}

fn main() {
    println!("{}", Person.hallo());
}
