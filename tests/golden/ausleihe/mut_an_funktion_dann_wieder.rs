fn anhaengen(v: &mut Vec<i64>, x: i64) {
    v.push(x);
}

fn main() {
    let mut v = Vec::new();
    anhaengen(&mut v, 1);
    anhaengen(&mut v, 2);
    {
        let r = &v;
        println!("{:?} {}", r, r.len());
    }
    {
        let m = &mut v;
        m.push(3);
    }
    v.push(4);
    println!("{:?}", v);
}
