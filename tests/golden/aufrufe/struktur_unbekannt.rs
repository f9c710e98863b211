fn main() {
    let p = Q { x: gibtsnicht };
}
