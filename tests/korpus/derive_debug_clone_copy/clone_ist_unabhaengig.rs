#[derive(Debug, Clone, PartialEq)]
struct Klasse {
    name: String,
    schueler: Vec<String>,
}

fn main() {
    let a = Klasse { name: String::from("5b"), schueler: vec![String::from("Jo")] };
    let mut b = a.clone();
    println!("{}", a == b);
    b.schueler.push(String::from("Lu"));
    b.name.push('!');
    println!("{:?}", a);
    println!("{:?}", b);
    println!("{} {}", a == b, a != b);
}
