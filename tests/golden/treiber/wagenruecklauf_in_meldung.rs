fn main() {
    let x = 5 "a
b";
}
