struct Tier {
    name: String,
    art: String,
    beine: i64,
}

fn main() {
    let t = Tier { name: String::from("Bello"), art: String::from("Hund"), beine: 4 };
    let n = t.name;
    let kopie = t;
    println!("{} {}", n, kopie.beine);
}
