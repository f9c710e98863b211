fn verlaengere(s: &mut String, t: &String) {
    s.push_str(t);
}

fn main() {
    let mut s = String::from("a");
    verlaengere(&mut s, &s);
}
