fn wochentag(n: u32) -> &'static str {
    match n {
        1 => "Montag",
        2 => "Dienstag",
        _ => "irgendwann",
    }
}

fn main() {
    let t: &'static str = wochentag(2);
    println!("{} {}", t, wochentag(9));
}
