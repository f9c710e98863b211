struct Meter(f64);
struct Paar(i32, String);

fn addieren(a: Meter, b: Meter) -> Meter {
    Meter(a.0 + b.0)
}

fn main() {
    let m = addieren(Meter(1.5), Meter(2.0));
    println!("{}", m.0);
    let Meter(wert) = m;
    println!("{}", wert);
    let p = Paar(3, String::from("drei"));
    match p {
        Paar(0, _) => println!("null"),
        Paar(n, name) => println!("{} {}", n, name),
    }
    let mut q = Paar(1, String::from("x"));
    q.0 += 41;
    println!("{} {}", q.0, q.1);
}
