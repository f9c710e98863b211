fn main() {
    println!("vorher");
}

fn f() {
    let a = 1;
    let s = "offen;
}
