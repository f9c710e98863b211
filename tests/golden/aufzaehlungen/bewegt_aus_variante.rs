enum Nachricht {
    Text(String),
    Stumm,
}

fn main() {
    let n = Nachricht::Text(String::from("Hallo"));
    if let Nachricht::Text(t) = n {
        println!("{}", t);
    }
    match n {
        Nachricht::Text(t) => println!("noch einmal {}", t),
        Nachricht::Stumm => {}
    }
}
