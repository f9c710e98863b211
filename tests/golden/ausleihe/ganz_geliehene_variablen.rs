// Variables borrowed as a whole beside variables that are not: copies,
// shadowing, parameters, loop and match variables keep their own values.
fn verdoppeln(x: &mut i64) {
    *x *= 2;
}

fn laenge(s: &String) -> usize {
    s.len()
}

fn zaehlen(mut n: i64) -> i64 {
    verdoppeln(&mut n);
    n + 1
}

fn main() {
    let mut a = 5;
    let b = a;
    verdoppeln(&mut a);
    let a = a + 1;
    println!("{} {} {}", a, b, zaehlen(a));
    let mut summe = 0;
    for i in 0..4 {
        let mut j = i;
        verdoppeln(&mut j);
        summe += j + i;
    }
    let s = String::from("hallo");
    let t = s;
    println!("{} {}", summe, laenge(&t));
    let mut zahlen = vec![3, 1, 2];
    for z in &mut zahlen {
        verdoppeln(z);
    }
    let m = match zahlen[0] {
        6 => {
            let mut k = 6;
            let r = &mut k;
            *r += 1;
            k
        }
        n => n,
    };
    let mut liste = vec![zahlen[1]];
    let l = &mut liste;
    l.push(m);
    println!("{:?} {} {:?}", zahlen, m, liste);
}
