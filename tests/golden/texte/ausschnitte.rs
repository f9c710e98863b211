// String slices by byte offsets, all range forms, on String and &str.
fn erstes_wort(s: &String) -> &str {
    let ende = s.len() - 10;
    &s[..ende]
}

fn main() {
    let s = String::from("Grüße aus Köln");
    let t: &str = &s[7..];
    println!("[{}] [{}] [{}] [{}]", &s[..], &s[..2], &s[2..4], &s[..=3]);
    println!("[{}] [{}] [{}]", t, &t[4..], &t[..0]);
    println!("[{}]", erstes_wort(&s));
    let leer = "";
    println!("[{}] [{}]", &leer[..], &leer[0..0]);
    println!("{}", s[8..11].to_string() + "!");
    let n = s.len();
    println!("[{}]", &s[n - 4..n]);
}
