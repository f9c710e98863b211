use std::fmt;

struct Bruch {
    zaehler: i32,
    nenner: i32,
}

impl fmt::Display for Bruch {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(f, "{}/{}", self.zaehler, self.nenner)
    }
}

struct Name(String);

impl fmt::Display for Name {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.pad(&self.0)
    }
}

fn main() {
    let b = Bruch { zaehler: 3, nenner: 4 };
    println!("{} [{:>8}]", b, b);
    let text = b.to_string();
    println!("{} {}", text, text.len());
    let n = Name(String::from("Eva"));
    println!("[{:>6}] [{:<6}] [{}]", n, n, n);
}
