fn main() {
    let mut alter = 30;
    let r = &alter;
    alter += 1;
    println!("{}", r);
}
