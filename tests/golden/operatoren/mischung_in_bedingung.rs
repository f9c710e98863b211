fn main() {
    let a = 7;
    let f = 2.5;
    while a * 2 < f { }
}
