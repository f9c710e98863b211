struct Lager {
    daten: Vec<i64>,
}

fn main() {
    let s = Lager { daten: vec![1] };
    let mut v = s.daten;
    v.push(2);
    println!("{:?} {:?}", s.daten, v);
}
