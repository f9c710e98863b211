fn art(s: &String) -> i64 {
    match s {
        "ja" => 1,
        "nein" => 0,
        _ => -1,
    }
}
fn main() {
    let name = String::from("ja");
    let n = String::from("nein");
    println!("{} {} {}", art(&name), art(&n), art(&String::from("x")));
    let z = 3;
    let r = &z;
    let m = match 3 { r => "drei", _ => "nicht" };
    println!("{} {}", m, match r { 3 => "r drei", _ => "r nicht" });
}
