struct Konto {
    inhaber: String,
    stand: i64,
}

fn main() {
    let mut k = Konto { inhaber: String::from("Ben"), stand: 100 };
    let r = &mut k.stand;
    *r -= 30;
    println!("{}: {}", k.inhaber, k.stand);
}
