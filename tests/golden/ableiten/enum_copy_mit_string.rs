#[derive(Clone, Copy)]
enum Nachricht {
    Leer,
    Text(String),
}

fn main() {
    let n = Nachricht::Text(String::from("hallo"));
    let _m = n;
    let _ = Nachricht::Leer;
}
