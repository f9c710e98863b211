fn addierer(n: i32) -> impl Fn(i32) -> i32 {
    move |x| x + n
}

fn zaehler() -> impl FnMut() -> u32 {
    let mut stand = 0;
    move || {
        stand += 1;
        stand
    }
}

fn main() {
    let plus_zwei = addierer(2);
    println!("{} {}", plus_zwei(5), addierer(-1)(1));
    let mut z = zaehler();
    z();
    z();
    println!("{}", z());
}
