#[derive(Debug)]
struct Stapel {
    teile: Vec<i32>,
}

impl Stapel {
    fn leer() -> Self {
        Stapel { teile: Vec::new() }
    }

    fn drauf(&mut self, x: i32) -> &mut Self {
        self.teile.push(x);
        self
    }
}

impl Stapel {
    fn hoehe(&self) -> usize {
        self.teile.len()
    }

    fn oben(&self) -> i32 {
        self.teile[self.teile.len() - 1]
    }
}

fn main() {
    let mut s = Stapel::leer();
    s.drauf(1).drauf(2).drauf(3);
    println!("{} {} {:?}", s.hoehe(), s.oben(), s);
}
