use std::cmp::Ordering;

#[derive(Debug, PartialEq, Eq, PartialOrd, Ord, Clone)]
struct Version {
    haupt: u32,
    neben: u32,
}

fn vergleichen(a: i32, b: i32) -> &'static str {
    match a.cmp(&b) {
        Ordering::Less => "kleiner",
        Ordering::Equal => "gleich",
        Ordering::Greater => "größer",
    }
}

fn main() {
    let mut v = vec![
        Version { haupt: 1, neben: 10 },
        Version { haupt: 0, neben: 9 },
        Version { haupt: 1, neben: 2 },
    ];
    v.sort();
    println!("{:?}", v);
    println!("{:?}", v[0].cmp(&v[1]));
    println!("{} {} {}", vergleichen(1, 2), vergleichen(2, 2), vergleichen(3, 2));
    let neueste = v.iter().max().unwrap();
    println!("{}.{}", neueste.haupt, neueste.neben);
    println!("{:?}", "Apfel".cmp("Birne"));
}
