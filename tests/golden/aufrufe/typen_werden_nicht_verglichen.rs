fn f(z: &mut i64) -> i64 { z + 1 }
fn g() -> i64 { String::from("kein i64") }
fn main() {
    println!("{} {}", f(5), g());
}
