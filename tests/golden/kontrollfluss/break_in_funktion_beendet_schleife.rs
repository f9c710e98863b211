fn halt() { break; }
fn main() {
    let mut i = 0;
    loop { i += 1; if i == 3 { halt(); } }
    println!("{}", i);
}
