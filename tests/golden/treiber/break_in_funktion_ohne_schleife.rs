fn f() {
    break;
}

fn main() {
    f();
}
