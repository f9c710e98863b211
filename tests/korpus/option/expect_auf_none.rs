fn halbieren(n: i32) -> Option<i32> {
    if n % 2 == 0 { Some(n / 2) } else { None }
}

fn main() {
    println!("{}", halbieren(8).expect("muss gerade sein"));
    println!("{}", halbieren(7).expect("muss gerade sein"));
}
