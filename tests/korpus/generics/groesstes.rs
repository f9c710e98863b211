fn groesstes<T: PartialOrd + Copy>(v: &[T]) -> T {
    let mut g = v[0];
    for &x in v {
        if x > g {
            g = x;
        }
    }
    g
}

fn main() {
    println!("{}", groesstes(&[3, 9, 2]));
    println!("{}", groesstes(&vec![1.5, -2.0]));
    println!("{}", groesstes(&['x', 'b', 'y']));
    println!("{}", groesstes(&["Birne", "Apfel"]));
}
