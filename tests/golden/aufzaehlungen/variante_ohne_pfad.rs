enum Ampel {
    Rot,
    Gruen,
}

fn main() {
    let a = Ampel::Rot;
    let b = Gruen;
    match a {
        Ampel::Rot => println!("halt"),
        Ampel::Gruen => println!("los"),
    }
}
