fn min_max(v: &Vec<i32>) -> (i32, i32) {
    let mut kleinstes = v[0];
    let mut groesstes = v[0];
    for &x in v {
        if x < kleinstes {
            kleinstes = x;
        }
        if x > groesstes {
            groesstes = x;
        }
    }
    (kleinstes, groesstes)
}

fn main() {
    let paar = (1, "eins", 1.5);
    println!("{} {} {}", paar.0, paar.1, paar.2);
    println!("{:?}", paar);
    let (lo, hi) = min_max(&vec![3, -2, 9, 4]);
    println!("{} {}", lo, hi);
    let verschachtelt = ((1, 2), [3, 4], (String::from("x"),));
    println!("{:?} {}", verschachtelt, (verschachtelt.0).1);
    println!("{:#?}", (1, "a"));
    let einheit = ();
    println!("{:?}", einheit);
}
