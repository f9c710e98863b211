fn main() {
    let a = 1;
    let x = ;
}
