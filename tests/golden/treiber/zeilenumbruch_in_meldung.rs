fn main() {
    let x = 5 "zwei
Zeilen";
}
