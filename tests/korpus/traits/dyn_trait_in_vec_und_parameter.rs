trait Tier {
    fn laut(&self) -> String;
    fn beine(&self) -> u32 {
        4
    }
}

struct Hund;
struct Huhn {
    name: String,
}

impl Tier for Hund {
    fn laut(&self) -> String {
        String::from("Wuff")
    }
}

impl Tier for Huhn {
    fn laut(&self) -> String {
        format!("{} gackert", self.name)
    }
    fn beine(&self) -> u32 {
        2
    }
}

fn vorstellen(t: &dyn Tier) {
    println!("{} ({} Beine)", t.laut(), t.beine());
}

fn lauter(t: &impl Tier) -> String {
    t.laut().to_uppercase()
}

fn main() {
    let zoo: Vec<Box<dyn Tier>> = vec![Box::new(Hund), Box::new(Huhn { name: String::from("Berta") })];
    let mut beine = 0;
    for t in &zoo {
        vorstellen(t.as_ref());
        beine += t.beine();
    }
    println!("{} {}", beine, lauter(&Hund));
}
