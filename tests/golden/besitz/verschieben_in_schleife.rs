// A move inside a loop: the first pass gives the value away, the second finds it gone.
fn nimm(s: String) {
    println!("{}", s);
}

fn main() {
    let s = String::from("hallo");
    for i in 0..3 {
        println!("Runde {}", i);
        nimm(s);
    }
}
