fn note(punkte: u32) -> &'static str {
    match punkte {
        0..=49 => "nicht bestanden",
        50..=100 => "bestanden",
    }
}

fn main() {
    println!("{}", note(70));
}
