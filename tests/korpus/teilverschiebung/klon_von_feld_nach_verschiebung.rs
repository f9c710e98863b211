struct L {
    name: String,
}

fn main() {
    let l = L { name: String::from("l") };
    let m = l;
    let n = l.name.clone();
    println!("{} {}", m.name, n);
}
