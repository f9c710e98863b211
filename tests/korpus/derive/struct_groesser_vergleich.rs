#[derive(PartialEq)]
struct Note {
    wert: i32,
}

fn main() {
    let a = Note { wert: 1 };
    let b = Note { wert: 2 };
    println!("{}", a < b);
}
