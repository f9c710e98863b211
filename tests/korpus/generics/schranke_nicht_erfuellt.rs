struct Kiste {
    gewicht: u32,
}

fn groesser<T: PartialOrd>(a: T, b: T) -> bool {
    a > b
}

fn main() {
    let a = Kiste { gewicht: 3 };
    let b = Kiste { gewicht: 5 };
    println!("{}", groesser(a, b));
}
