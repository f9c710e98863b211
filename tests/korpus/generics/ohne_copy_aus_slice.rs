fn groesstes<T: PartialOrd>(v: &[T]) -> T {
    let mut g = v[0];
    for x in v {
        if *x > g {
            g = *x;
        }
    }
    g
}

fn main() {
    println!("{}", groesstes(&[1, 2]));
}
