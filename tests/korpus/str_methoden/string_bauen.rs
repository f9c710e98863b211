fn main() {
    let mut s = String::new();
    println!("{} {}", s.is_empty(), s.len());
    s.push('R');
    s.push_str("us");
    s += "t";
    let t = s.clone() + "acean" + &String::from("!");
    println!("{} {} {}", s, t, t.len());
    let u: &str = t.as_str();
    println!("{}", &u[1..4]);
    let mut zeile = String::from("x");
    for i in 0..3 {
        zeile += &i.to_string();
    }
    println!("{} {}", zeile, zeile == "x012");
    println!("{:?}", s.pop());
    println!("{} {}", s, String::from("ä").len());
}
