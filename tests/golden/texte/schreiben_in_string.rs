use std::fmt::Write;
use std::io::Write as IoWrite;

fn zeile(aus: &mut String, n: i32) {
    writeln!(aus, "Zeile {:>3}", n).unwrap();
}

fn main() {
    let mut s = String::new();
    write!(s, "{}-{:?}", 1, "a").unwrap();
    writeln!(s).unwrap();
    for i in 1..3 {
        zeile(&mut s, i * 10);
    }
    let _ = write!(&mut s, "{:.2}", 1.0 / 3.0);
    print!("{}", s);
    println!();
    let mut out = std::io::stdout();
    writeln!(out, "direkt {}", 42).unwrap();
}
