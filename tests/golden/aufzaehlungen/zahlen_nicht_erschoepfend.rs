fn main() {
    let paar = (true, 3u8);
    let text = match paar {
        (true, 0..=9) => "a",
        (false, _) => "b",
    };
    println!("{}", text);
}
