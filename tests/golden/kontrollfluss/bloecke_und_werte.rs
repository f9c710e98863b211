fn main() {
    let a = { let t = 3; t * 2 };
    let b = { 3; };
    let c = if a > 5 { "gross" } else { "klein" };
    let d = if false { 1 } else if a == 6 { 2 } else { 3 };
    let e = if false { 1; };
    let f = ();
    println!("{} {:?} {} {} {:?} {:?}", a, b, c, d, e, f);
}
