const GROESSE: usize = 3;
const START: f64 = 0.5;

fn summe(werte: [i32; 4]) -> i32 {
    let mut s = 0;
    for w in werte {
        s += w;
    }
    s
}

fn verdoppeln(feld: &mut [i32; 4]) {
    for i in 0..feld.len() {
        feld[i] *= 2;
    }
}

fn main() {
    let mut zahlen = [4, 1, 3, 2];
    let kopie = zahlen;
    verdoppeln(&mut zahlen);
    println!("{:?} {:?} {}", zahlen, kopie, summe(zahlen));
    let mut gitter = [[0u8; GROESSE]; 2];
    gitter[1][2] = 7;
    let zeile = gitter[1];
    gitter[1][0] = 9;
    println!("{:?} {:?} {}", gitter, zeile, gitter.len());
    let werte = [START; GROESSE];
    let namen = ["Ada", "Bo"];
    for n in &namen {
        print!("{} ", n);
    }
    println!("{:?} {:#?}", werte, namen);
    zahlen.sort();
    zahlen.swap(0, 3);
    let s: i32 = zahlen.iter().sum();
    println!("{:?} {} {}", zahlen, zahlen == [8, 4, 6, 2], s);
    let leer: [i32; 0] = [];
    println!("{:?} {}", leer, leer.is_empty());
}
