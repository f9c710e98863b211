fn vorzeichen(x: i32) -> i32 {
    if x < 0 {
        return -1;
    }
}

fn main() {
    println!("{}", vorzeichen(3));
}
