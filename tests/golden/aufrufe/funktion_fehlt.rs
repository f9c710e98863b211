fn main() {
    let quadrat = 4;
    let x = quadrat(2);
}
