const mut ZAEHLER: i32 = 0;

fn main() {
    println!("{}", ZAEHLER);
}
