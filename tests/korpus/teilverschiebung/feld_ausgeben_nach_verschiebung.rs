struct Stadt {
    name: String,
}

fn main() {
    let s = Stadt {
        name: String::from("Kiel"),
    };
    let n = s.name;
    println!("{}", n);
    println!("{}", s.name);
}
