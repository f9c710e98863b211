enum Nachricht {
    Beenden,
    Schreiben(String),
    Bewegen { x: i32, y: i32 },
}

fn zeigen(n: &Nachricht) {
    match n {
        Nachricht::Beenden => println!("Ende"),
        Nachricht::Schreiben(text) => println!("Text: {} ({})", text, text.len()),
        Nachricht::Bewegen { x, y: 0 } => println!("waagrecht {}", x),
        Nachricht::Bewegen { x, y } => println!("nach {} {}", x, y),
    }
}

fn main() {
    let liste = vec![
        Nachricht::Schreiben(String::from("hallo")),
        Nachricht::Bewegen { x: 3, y: 0 },
        Nachricht::Bewegen { x: 1, y: -1 },
        Nachricht::Beenden,
    ];
    for n in &liste {
        zeigen(n);
    }
    if let Nachricht::Schreiben(t) = &liste[0] {
        println!("noch da: {}", t);
    }
}
