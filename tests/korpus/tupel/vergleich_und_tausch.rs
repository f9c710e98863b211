fn tauschen(p: (i32, String)) -> (String, i32) {
    (p.1, p.0)
}

fn main() {
    println!("{}", (1, 2) < (1, 3));
    println!("{}", (2, 0) > (1, 9));
    println!("{}", ("a", 1) == ("a", 1));
    let t = tauschen((7, String::from("sieben")));
    println!("{:?}", t);
}
