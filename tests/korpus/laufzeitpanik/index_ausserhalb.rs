fn main() {
    let noten = vec![1, 2, 3];
    let mut i = 0;
    while i <= noten.len() {
        println!("{}", noten[i]);
        i += 1;
    }
}
