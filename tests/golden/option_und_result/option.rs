fn teilen(a: i32, b: i32) -> Option<i32> {
    if b == 0 {
        return None;
    }
    Some(a / b)
}

fn erstes_gerades(v: &Vec<i32>) -> Option<i32> {
    for &x in v {
        if x % 2 == 0 {
            return Some(x);
        }
    }
    None
}

fn halbiert(n: i32) -> Option<i32> {
    let Some(q) = teilen(n, 2) else {
        return None;
    };
    Some(q)
}

fn main() {
    println!("{:?} {:?}", teilen(7, 2), teilen(1, 0));
    if let Some(q) = teilen(9, 3) {
        println!("q = {}", q);
    }
    match erstes_gerades(&vec![3, 5, 8, 10]) {
        Some(x) => println!("gerade: {}", x),
        None => println!("keine"),
    }
    let mut stapel = vec![1, 2, 3];
    while let Some(oben) = stapel.pop() {
        print!("{} ", oben);
    }
    println!("{:?} {:?}", stapel.pop(), halbiert(9));
    let v = vec![5, 9, 2];
    let leer: Vec<i32> = Vec::new();
    println!("{:?} {:?} {:?} {:?}", v.first(), v.last(), leer.first(), v.get(7));
    println!("{} {} {}", v.get(1).is_some(), v.get(3).is_none(), v.get(9).unwrap_or(&0));
    println!("{:?} {:?} {:?}", 250u8.checked_add(10), 7i32.checked_div(0), 3i64.checked_mul(4));
    let namen: Vec<Option<&str>> = vec![Some("Kai"), None];
    println!("{:?} {}", namen, teilen(8, 4).unwrap() + teilen(1, 1).expect("geht"));
    println!("{:#?}", Some((1, "a")));
}
