fn main() {
    let namen = vec![String::from("Ali"), String::from("Bea")];
    for n in &namen {
        let eigen = *n;
        println!("{}", eigen);
    }
}
