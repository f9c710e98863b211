fn main() {
    let a = String::from("Guten ");
    let b = String::from("Tag");
    let s = a + b;
    println!("{}", s);
}
