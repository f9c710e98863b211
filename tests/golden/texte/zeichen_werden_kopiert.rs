fn zeige(c: char) {
    print!("{}", c);
}
fn main() {
    for c in "ab".chars() {
        zeige(c);
        zeige(c);
    }
    let x = 'q'.to_ascii_uppercase();
    zeige(x);
    zeige(x);
    let y = 66u8 as char;
    zeige(y);
    zeige(y);
    let v: Vec<char> = "xy".chars().collect();
    let z = v[0];
    zeige(z);
    zeige(z);
    println!();
}
