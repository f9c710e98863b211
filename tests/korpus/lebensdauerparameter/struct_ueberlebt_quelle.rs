struct Zitat<'a> {
    text: &'a str,
}

fn main() {
    let z;
    {
        let quelle = String::from("Sein oder nicht sein");
        z = Zitat { text: &quelle[..4] };
    }
    println!("{}", z.text);
}
