fn main() {
    let alter = 15;
    assert!(alter >= 18, "zu jung: {} Jahre", alter);
}
