const LIMIT: i32 = 10;

fn main() {
    LIMIT = 20;
    println!("{}", LIMIT);
}
