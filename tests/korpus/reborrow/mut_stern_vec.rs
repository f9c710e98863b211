fn anhaengen(v: &mut Vec<i64>, x: i64) {
    v.push(x);
}

fn fuellen(v: &mut Vec<i64>) {
    anhaengen(&mut *v, 1);
    anhaengen(v, 2);
    println!("{}", v.len());
}

fn main() {
    let mut v = Vec::new();
    fuellen(&mut v);
    println!("{:?}", v);
}
