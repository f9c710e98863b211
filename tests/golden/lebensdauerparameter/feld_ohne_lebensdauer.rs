struct Auszug {
    teil: &str,
}

fn main() {
    let a = Auszug { teil: "x" };
    println!("{}", a.teil);
}
