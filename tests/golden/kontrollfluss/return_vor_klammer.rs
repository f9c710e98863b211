fn pruefe(n: i64) {
    if n < 0 {
        println!("negativ");
        return
    }
    println!("{}", n);
}

fn main() {
    pruefe(-1);
    pruefe(4);
}
