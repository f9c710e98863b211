fn main() {
    let r = ..5;
}
