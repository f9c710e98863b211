fn main() {
    let v = vec![String::from("a")];
    for i in 0..2 {
        let w = v;
        println!("{} {}", i, w.len());
    }
}
