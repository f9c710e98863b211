#[derive(Debug, Clone, Copy, PartialEq)]
struct Punkt {
    x: i32,
    y: i32,
}

impl Punkt {
    fn verschoben(self, dx: i32) -> Punkt {
        Punkt { x: self.x + dx, y: self.y }
    }

    fn nach_rechts(&mut self) {
        self.x += 1;
    }
}

#[derive(Debug, Clone, Copy)]
struct Linie {
    von: Punkt,
    bis: Punkt,
}

fn laenge_x(l: Linie) -> i32 {
    l.bis.x - l.von.x
}

fn main() {
    let a = Punkt { x: 1, y: 2 };
    let mut b = a;
    b.x = 10;
    println!("{:?} {:?}", a, b);
    let c = a.verschoben(5);
    let d = a.verschoben(7);
    println!("{:?} {:?} {:?}", a, c, d);
    let mut punkte = vec![a, b];
    let mut erster = punkte[0];
    erster.nach_rechts();
    punkte[1].nach_rechts();
    println!("{:?} {:?}", punkte, erster);
    let l = Linie { von: a, bis: b };
    let mut l2 = l;
    l2.bis.y = 99;
    println!("{} {:?} {:?}", laenge_x(l), l.bis, l2.bis);
    let r = &l;
    let mut kopie = *r;
    kopie.von.x = -1;
    let mut ende = l.bis;
    ende.x = 0;
    println!("{:?} {:?} {:?} {}", r.von, kopie.von, ende, l.bis == b);
}
