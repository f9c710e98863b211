fn main() {
    let v = vec![100, 32, 57];
    for i in &v {
        println!("{}", i);
    }
    println!("{}", v.len());
}
