#[derive(Debug)]
struct Punkt {
    x: i32,
    y: i32,
}

fn lage(p: &Punkt) -> String {
    match p {
        Punkt { x: 0, y: 0 } => String::from("Ursprung"),
        Punkt { x: 0, .. } => String::from("auf der y-Achse"),
        Punkt { y: 0, x } => format!("auf der x-Achse bei {}", x),
        Punkt { x, y } => format!("bei ({}, {})", x, y),
    }
}

fn main() {
    let punkte = vec![Punkt { x: 0, y: 0 }, Punkt { x: 0, y: 4 }, Punkt { x: 3, y: 0 }, Punkt { x: 1, y: 2 }];
    for p in &punkte {
        println!("{}", lage(p));
    }
    let Punkt { x, y: hoehe } = Punkt { x: 7, y: 8 };
    println!("{} {}", x, hoehe);
}
