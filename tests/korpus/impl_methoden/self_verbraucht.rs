struct Brief {
    text: String,
}

impl Brief {
    fn abschicken(self) -> String {
        format!("verschickt: {}", self.text)
    }
}

fn main() {
    let b = Brief { text: String::from("Hallo") };
    let quittung = b.abschicken();
    println!("{}", quittung);
    println!("{}", b.text);
}
