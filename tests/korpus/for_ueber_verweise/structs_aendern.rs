struct Konto {
    stand: i64,
}

fn main() {
    let mut konten = vec![Konto { stand: 10 }, Konto { stand: 20 }];
    for k in &mut konten {
        k.stand += 5;
    }
    println!("{} {}", konten[0].stand, konten[1].stand);
}
