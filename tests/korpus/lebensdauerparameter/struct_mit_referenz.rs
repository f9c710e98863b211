struct Auszug<'a> {
    teil: &'a str,
}

impl<'a> Auszug<'a> {
    fn laenge(&self) -> usize {
        self.teil.len()
    }

    fn teil(&self) -> &str {
        self.teil
    }
}

fn main() {
    let roman = String::from("Es war einmal. Und dann nicht mehr.");
    let ende = roman.find('.').unwrap();
    let a = Auszug { teil: &roman[..ende] };
    println!("{} {}", a.teil(), a.laenge());
}
