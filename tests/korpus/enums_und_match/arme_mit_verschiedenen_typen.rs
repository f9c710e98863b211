enum Wetter {
    Sonne,
    Regen(u32),
}

fn main() {
    let w = Wetter::Regen(5);
    let text = match w {
        Wetter::Sonne => "schön",
        Wetter::Regen(mm) => mm,
    };
    println!("{}", text);
}
