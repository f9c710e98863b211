fn erstes<T: Clone>(v: &[T]) -> Option<T> {
    if v.is_empty() {
        None
    } else {
        Some(v[0].clone())
    }
}

fn main() {
    let mut v = Vec::<u8>::new();
    v.push(200);
    let n = "17".parse::<i16>().unwrap();
    let leer: Vec<String> = Vec::new();
    println!("{:?} {} {:?} {:?}", v, n, erstes(&v), erstes(&leer));
    println!("{:?}", erstes::<&str>(&["a", "b"]));
    let summe = (1..=4).map(|x| x as f64).sum::<f64>();
    println!("{}", summe);
}
