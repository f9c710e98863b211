fn main() {
    let mut zaehler = 0;
    let mut erhoehe = || zaehler += 1;
    erhoehe();
    erhoehe();
    println!("{}", zaehler);
    let mut liste = Vec::new();
    let mut merke = |x: i32| liste.push(x * x);
    merke(2);
    merke(3);
    println!("{:?}", liste);
}
