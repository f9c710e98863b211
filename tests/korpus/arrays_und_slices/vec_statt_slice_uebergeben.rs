fn groesstes(werte: &[i32]) -> i32 {
    let mut g = werte[0];
    for &w in werte {
        if w > g {
            g = w;
        }
    }
    g
}

fn main() {
    let v = vec![3, 9, 2];
    println!("{}", groesstes(v));
}
