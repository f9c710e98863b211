struct Punkt {
    x: i64,
}

fn main() {
    let punkte = vec![Punkt { x: 1 }];
    punkte[0].x = 2;
    println!("{}", punkte[0].x);
}
