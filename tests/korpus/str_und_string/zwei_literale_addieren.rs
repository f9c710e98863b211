fn main() {
    let s = "Guten " + "Tag";
    println!("{}", s);
}
