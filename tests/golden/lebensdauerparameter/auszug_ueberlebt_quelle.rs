struct Auszug<'a> {
    teil: &'a str,
}

fn main() {
    let a = {
        let text = String::from("Es war einmal");
        Auszug { teil: &text }
    };
    println!("{}", a.teil);
}
