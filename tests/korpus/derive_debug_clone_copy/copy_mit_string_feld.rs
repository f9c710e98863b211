#[derive(Debug, Clone, Copy)]
struct Etikett {
    nummer: u32,
    text: String,
}

fn main() {
    let e = Etikett { nummer: 1, text: String::from("A") };
    println!("{:?}", e);
}
