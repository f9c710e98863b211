const LIMIT: u32 = 2.5;

fn main() {
    println!("{}", LIMIT);
}
