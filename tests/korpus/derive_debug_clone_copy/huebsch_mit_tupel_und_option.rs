#[derive(Debug)]
struct Messung {
    ort: (f64, f64),
    wert: Option<i32>,
    name: &'static str,
}

fn main() {
    let m = Messung { ort: (52.5, 13.4), wert: Some(-4), name: "Tor\t1" };
    let n = Messung { ort: (0.0, -1.25), wert: None, name: "" };
    println!("{:?}", m);
    println!("{:#?}", n);
}
