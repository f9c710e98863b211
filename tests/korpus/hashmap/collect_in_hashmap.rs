use std::collections::HashMap;

fn main() {
    let namen = vec!["Rot", "Grün", "Blau"];
    let codes = vec![0xff0000, 0x00ff00, 0x0000ff];
    let farben: HashMap<&str, i32> = namen.into_iter().zip(codes.into_iter()).collect();
    let mut sortiert: Vec<_> = farben.iter().collect();
    sortiert.sort_by_key(|(name, _)| **name);
    for (n, c) in sortiert {
        println!("{} {:06x}", n, c);
    }
}
