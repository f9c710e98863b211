struct P {
    name: String,
}

fn f(p: &mut P) -> String {
    p.name
}

fn main() {
    let mut p = P { name: String::from("a") };
    println!("{}", f(&mut p));
}
