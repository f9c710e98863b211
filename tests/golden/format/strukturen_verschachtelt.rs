struct Punkt {
    x: f64,
    y: f64,
}

struct Linie {
    von: Punkt,
    bis: Punkt,
    name: String,
}

struct Leer {}

fn main() {
    let l = Linie {
        von: Punkt { x: 0.0, y: 1.5 },
        bis: Punkt { y: 2.0, x: -1.0 },
        name: String::from("L"),
    };
    let r = &l;
    println!("{:?}", r);
    println!("{:.1?}", vec![1.25, 2.0]);
    println!("{:?}", Leer {});
    let v: Vec<i64> = Vec::new();
    println!("{:?} {:?}", v, ());
}
