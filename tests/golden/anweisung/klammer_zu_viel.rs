fn main() {
}
}
