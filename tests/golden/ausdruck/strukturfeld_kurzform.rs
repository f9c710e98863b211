fn main() {
    let p = Punkt { x, y };
}
