use std::num::ParseIntError;

fn main() -> Result<(), ParseIntError> {
    let zahlen = ["3", "4x"];
    let mut summe = 0;
    for z in zahlen {
        summe += z.parse::<i32>()?;
        println!("bisher {}", summe);
    }
    println!("fertig");
    Ok(())
}
