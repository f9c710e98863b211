fn main() {
    loop { break; };
}
