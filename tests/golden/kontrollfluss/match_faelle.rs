fn name(n: i64) -> String {
    match n {
        1 | 2 => String::from("klein"),
        3 | 4 | 5 => { let t = "mittel"; t.to_string() }
        _ => String::from("gross"),
    }
}
fn main() {
    println!("{} {} {} {}", name(1), name(2), name(5), name(7));
    let s = String::from("b");
    let w = match s.as_str() { "a" => 1, "b" => 2, _ => 0 };
    let f = match 2.5 { 2.5 => true, _ => false };
    let b = match true { false => "f", true => "t" };
    let grenze = 4;
    let g = match 4 { grenze => "grenze", _ => "sonst" };
    println!("{} {} {} {}", w, f, b, g);
}
