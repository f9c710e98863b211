fn erstes<T>(v: Vec<T>) -> T {
    v.len()
}

fn main() {
    println!("{}", erstes(vec![1]));
}
