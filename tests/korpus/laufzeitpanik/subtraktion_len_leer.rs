fn letzter_index(v: &Vec<String>) -> usize {
    v.len() - 1
}

fn main() {
    let v = vec![String::from("a")];
    println!("{}", letzter_index(&v));
    let leer: Vec<String> = Vec::new();
    println!("{}", letzter_index(&leer));
}
