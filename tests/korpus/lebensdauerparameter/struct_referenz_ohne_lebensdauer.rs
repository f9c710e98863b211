struct Auszug {
    teil: &str,
}

fn main() {
    let a = Auszug { teil: "Satz" };
    println!("{}", a.teil);
}
