fn main() {
    let mut namen = vec![String::from("Ali")];
    for n in &mut namen {
        namen.push(String::from("Bea"));
    }
}
