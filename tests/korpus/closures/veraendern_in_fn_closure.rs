fn zweimal(f: impl Fn()) {
    f();
    f();
}

fn main() {
    let mut n = 0;
    zweimal(|| n += 1);
    println!("{}", n);
}
