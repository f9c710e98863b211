fn f(x: &mut i32) {
    let y = x;
    *y += 1;
}

fn main() {
    let mut a = 1;
    f(&mut a);
    println!("{}", a);
}
