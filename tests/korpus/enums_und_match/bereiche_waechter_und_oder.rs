fn einordnen(n: i32) -> String {
    match n {
        i32::MIN..=-1 => String::from("negativ"),
        0 => String::from("null"),
        1 | 2 | 3 => String::from("klein"),
        x @ 4..=9 => format!("einstellig {}", x),
        x if x % 2 == 0 => format!("gerade {}", x),
        _ => String::from("ungerade groß"),
    }
}

fn main() {
    for n in [-5, 0, 2, 7, 12, 15] {
        println!("{}: {}", n, einordnen(n));
    }
}
