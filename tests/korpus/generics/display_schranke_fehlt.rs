fn zeigen<T>(x: T) {
    println!("Wert: {}", x);
}

fn main() {
    zeigen(5);
}
