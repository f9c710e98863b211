fn main() {
    let n = 2;
    let r = &n;
    match r {
        1 => println!("eins"),
        2 => println!("zwei"),
        _ => println!("sonst"),
    }
    let s = String::from("ja");
    match &s {
        "ja" => println!("bejaht"),
        _ => println!("anders"),
    }
    let k = 3;
    let rk = &k;
    match 3 {
        rk => println!("drei ueber das Muster"),
        _ => println!("falsch"),
    }
    let x = 2.5;
    match &x {
        2.5 => println!("kommazahl"),
        _ => println!("falsch"),
    }
}
