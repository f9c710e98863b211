struct Person {
    name: String,
}

fn main() {
    let personen = vec![Person { name: String::from("Jan") }];
    let p = &personen[0];
    let n = p.name;
    println!("{}", n);
}
