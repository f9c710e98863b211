fn finde(v: &Vec<i32>, gesucht: i32) -> Option<usize> {
    for i in 0..v.len() {
        if v[i] == gesucht {
            return Some(i);
        }
    }
    None
}

fn main() {
    let v = vec![4, 8, 15, 16];
    match finde(&v, 15) {
        Some(i) => println!("an Stelle {}", i),
        None => println!("nicht da"),
    }
    if let Some(i) = finde(&v, 23) {
        println!("an Stelle {}", i);
    } else {
        println!("23 fehlt");
    }
    println!("{:?} {:?}", finde(&v, 4), finde(&v, 5));
}
