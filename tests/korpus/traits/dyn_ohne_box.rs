trait Tier {
    fn laut(&self) -> String;
}

struct Katze;

impl Tier for Katze {
    fn laut(&self) -> String {
        String::from("Miau")
    }
}

fn main() {
    let tiere: Vec<dyn Tier> = Vec::new();
    println!("{}", tiere.len());
    println!("{}", Katze.laut());
}
