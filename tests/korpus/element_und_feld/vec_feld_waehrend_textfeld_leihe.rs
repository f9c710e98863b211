struct L {
    werte: Vec<i32>,
    name: String,
}

fn main() {
    let mut l = L { werte: vec![1], name: String::from("l") };
    let n = &l.name;
    l.werte.push(2);
    println!("{} {:?}", n, l.werte);
}
