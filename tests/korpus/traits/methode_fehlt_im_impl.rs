trait Tier {
    fn laut(&self) -> String;
    fn name(&self) -> String;
}

struct Hund;

impl Tier for Hund {
    fn laut(&self) -> String {
        String::from("Wuff")
    }
}

fn main() {
    println!("{}", Hund.laut());
}
