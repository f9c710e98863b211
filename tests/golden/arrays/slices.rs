fn summe(zahlen: &[i32]) -> i32 {
    let mut s = 0;
    for z in zahlen {
        s += z;
    }
    s
}

fn groesstes(werte: &[i32]) -> i32 {
    let mut g = werte[0];
    for i in 1..werte.len() {
        if werte[i] > g {
            g = werte[i];
        }
    }
    g
}

fn nullen(werte: &mut [i32]) {
    for i in 0..werte.len() {
        werte[i] = 0;
    }
}

fn halbieren(werte: &mut [i32]) {
    if werte.len() < 2 {
        return;
    }
    let mitte = werte.len() / 2;
    werte.swap(0, mitte);
    halbieren(&mut werte[mitte..]);
}

fn main() {
    let mut v = vec![1, 2, 3, 4, 5];
    let a = [10, 20, 30];
    println!("{} {} {}", summe(&v), summe(&a), summe(&v[1..3]));
    println!("{} {} {}", summe(&v[..2]), summe(&v[3..]), summe(&v[..]));
    println!("{} {:?} {:?}", summe(&a[1..1]), &v[2..4], &a[..=1]);
    let teil = &v[1..4];
    println!("{} {} {}", teil.len(), teil[0], groesstes(teil));
    nullen(&mut v[..2]);
    println!("{:?}", v);
    let mut w = vec![1, 2, 3, 4, 5, 6, 7, 8];
    halbieren(&mut w);
    nullen(&mut w[7..]);
    println!("{:?} {:?}", w, v[1..3].to_vec());
}
