fn nie() -> i32 {
    "x"
}

fn main() {
    println!("Hallo");
}
