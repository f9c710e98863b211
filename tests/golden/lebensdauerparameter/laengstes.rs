struct Auszug<'a> {
    teil: &'a str,
    nummer: usize,
}

impl<'a> Auszug<'a> {
    fn new(teil: &'a str, nummer: usize) -> Auszug<'a> {
        Auszug { teil, nummer }
    }

    fn teil(&self) -> &str {
        self.teil
    }

    fn laenger(&self, anderer: &'a str) -> &'a str {
        if anderer.len() > self.teil.len() {
            anderer
        } else {
            self.teil
        }
    }
}

fn laengstes<'a>(a: &'a str, b: &'a str) -> &'a str {
    if a.len() >= b.len() {
        return a;
    }
    b
}

fn erstes<'a, 'b>(a: &'a str, _b: &'b str) -> &'a str {
    a
}

fn groesstes<'a>(werte: &'a [i32]) -> &'a i32 {
    let mut g = &werte[0];
    for w in werte {
        if w > g {
            g = w;
        }
    }
    g
}

fn main() {
    let eins = String::from("Haus");
    let zwei = String::from("Garten");
    println!("{}", laengstes(&eins, &zwei));
    println!("{}", erstes("ab", &zwei));
    let a = Auszug::new(&eins, 1);
    println!("{} {} {}", a.teil(), a.nummer, a.laenger("Baum"));
    let v = vec![3, 9, 2];
    println!("{}", groesstes(&v));
}
