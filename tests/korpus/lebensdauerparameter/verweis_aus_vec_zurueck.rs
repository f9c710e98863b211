fn groesstes<'a>(v: &'a Vec<String>) -> &'a String {
    let mut g = &v[0];
    for s in v {
        if s.len() > g.len() {
            g = s;
        }
    }
    g
}

fn main() {
    let woerter = vec![String::from("Ei"), String::from("Apfel"), String::from("Bar")];
    let g = groesstes(&woerter);
    println!("{} {}", g, woerter.len());
}
