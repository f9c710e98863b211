fn main() {
    5 = 3;
}
