struct Person {
    name: String,
}

fn main() {
    let personen = vec![Person { name: String::from("Jan") }];
    for p in &personen {
        let n = p.name;
        println!("{}", n);
    }
}
