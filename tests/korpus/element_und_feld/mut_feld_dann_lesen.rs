struct Konto {
    stand: i64,
}

fn main() {
    let mut k = Konto { stand: 100 };
    let r = &mut k.stand;
    println!("{}", k.stand);
    *r += 1;
}
