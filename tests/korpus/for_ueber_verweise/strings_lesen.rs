fn main() {
    let namen = vec![String::from("Ali"), String::from("Bea")];
    for n in &namen {
        println!("{} hat {} Buchstaben", n, n.len());
    }
    println!("{}", namen[0]);
}
