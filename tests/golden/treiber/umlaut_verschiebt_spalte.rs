fn main() {
    let s = "ä"; let x = ;
}
