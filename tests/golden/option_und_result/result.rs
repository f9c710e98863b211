fn zahl_lesen(s: &str) -> Result<i64, std::num::ParseIntError> {
    let n: i64 = s.trim().parse()?;
    Ok(n * 2)
}

fn pruefen(alter: i32) -> Result<i32, String> {
    if alter < 0 {
        return Err(String::from("negativ"));
    }
    Ok(alter)
}

fn summe(a: &str, b: &str) -> Result<i64, std::num::ParseIntError> {
    Ok(zahl_lesen(a)? + zahl_lesen(b)?)
}

fn main() {
    println!("{:?} {:?}", zahl_lesen(" 21 "), zahl_lesen("x1"));
    println!("{:?} {:?}", summe("1", "2"), summe("1", ""));
    match "3.5".parse::<f64>() {
        Ok(x) => println!("ok {}", x),
        Err(e) => println!("fehler {}", e),
    }
    match "99999999999".parse::<i32>() {
        Ok(x) => println!("ok {}", x),
        Err(e) => println!("fehler {} / {:?}", e, e),
    }
    let r = pruefen(-1);
    println!("{:?} {} {} {}", r, r.is_err(), pruefen(5).is_ok(), pruefen(-3).unwrap_or(0));
    if let Err(text) = pruefen(-2) {
        println!("{}", text);
    }
    println!("{:?}", "abc".parse::<f64>());
}
