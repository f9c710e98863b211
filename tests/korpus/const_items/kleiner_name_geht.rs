const zahl: i32 = 7;

fn main() {
    println!("{}", zahl * 6);
}
