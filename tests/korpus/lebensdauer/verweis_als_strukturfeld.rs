struct Halter {
    wert: &String,
}

fn main() {
    let s = String::from("a");
    let h = Halter { wert: &s };
    println!("{}", h.wert);
}
