fn pruefen(alter: i32) -> Result<i32, String> {
    if alter < 0 {
        Err(format!("Alter {} ist negativ", alter))
    } else {
        Ok(alter)
    }
}

fn main() -> Result<(), String> {
    let a = pruefen(30)?;
    println!("erst {}", a);
    let b = pruefen(-2)?;
    println!("dann {}", b);
    Ok(())
}
