#[derive(Debug, Clone, PartialEq)]
struct Punkt {
    x: i32,
    y: i32,
}

#[derive(Debug)]
struct Leer {}

#[derive(Debug)]
struct Weg {
    name: String,
    punkte: Vec<Punkt>,
    start: Punkt,
    leer: Leer,
    markiert: Vec<bool>,
    zeichen: char,
    laenge: f64,
}

fn main() {
    let p = Punkt { y: -2, x: 1 };
    println!("{:?}", p);
    println!("{:#?}", p);
    let w = Weg {
        name: String::from("Runde \"A\""),
        punkte: vec![p.clone(), Punkt { x: 3, y: 4 }],
        start: Punkt { x: 0, y: 0 },
        leer: Leer {},
        markiert: Vec::new(),
        zeichen: 'k',
        laenge: 2.0,
    };
    println!("{:?}", w);
    println!("{:#?}", w);
    println!("{:?} {}", Leer {}, p == Punkt { x: 1, y: -2 });
    let r = &p;
    println!("{:?} {}", r, *r != p);
}
