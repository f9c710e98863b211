fn main() {
    let mut name = String::from("Ida");
    let r = &name;
    let lang = name.len() > 2;
    if lang {
        name.push_str("!");
    } else {
        println!("{}", r);
    }
    println!("{}", name);
}
