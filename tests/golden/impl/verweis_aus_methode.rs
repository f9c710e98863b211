struct Regal {
    buecher: Vec<String>,
}

impl Regal {
    fn erstes(&self) -> &String {
        &self.buecher[0]
    }

    fn neues(&mut self, titel: &str) -> &mut Self {
        self.buecher.push(titel.to_string());
        self
    }

    fn anzahl(&self) -> usize {
        self.buecher.len()
    }
}

fn main() {
    let mut r = Regal { buecher: Vec::new() };
    r.neues("Momo").neues("Krabat");
    let e = r.erstes();
    println!("{} von {}", e, r.anzahl());
}
