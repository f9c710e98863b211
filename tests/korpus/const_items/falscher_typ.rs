const PI: i32 = 3.14;

fn main() {
    println!("{}", PI);
}
