fn main() {
    let mut namen = vec![String::from("Ali"), String::from("Bea")];
    let mut laengster = &namen[0];
    for n in &namen {
        if n.len() > laengster.len() {
            laengster = n;
        }
    }
    println!("{}", laengster);
    namen.push(String::from("Carla"));
    println!("{}", namen.len());
}
