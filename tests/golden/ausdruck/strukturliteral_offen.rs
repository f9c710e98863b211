fn main() {
    let p = Punkt { x: 1 y: 2 };
}
