struct Notiz {
    text: String,
}

fn main() {
    let a = Notiz { text: String::from("x") };
    let b = a.clone();
    println!("{} {}", a.text, b.text);
}
