use std::fmt::Display;

struct Paar<T> {
    a: T,
    b: T,
}

impl<T: Display + PartialOrd> Paar<T> {
    fn groesseres_zeigen(&self) {
        if self.a >= self.b {
            println!("größer: {}", self.a);
        } else {
            println!("größer: {}", self.b);
        }
    }
}

impl<T> Paar<T> {
    fn tauschen(self) -> Paar<T> {
        Paar { a: self.b, b: self.a }
    }
}

fn main() {
    let p = Paar { a: 3, b: 8 };
    p.groesseres_zeigen();
    let q = Paar { a: String::from("b"), b: String::from("a") }.tauschen();
    q.groesseres_zeigen();
    println!("{} {}", q.a, q.b);
}
