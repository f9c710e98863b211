struct Person {
    name: String,
}

fn anhaengen(n: &mut String) {
    n.push_str(" Schmidt");
}

fn umbenennen(p: &mut Person) {
    anhaengen(&mut p.name);
}

fn main() {
    let mut p = Person { name: String::from("Eva") };
    umbenennen(&mut p);
    println!("{}", p.name);
}
