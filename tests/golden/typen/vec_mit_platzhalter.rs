// rustc: fehler E0277 in Zeile 5 (`Vec<{integer}>` doesn't implement `std::fmt::Display`: `Vec<{integer})
fn main() {
    let v = vec![1, 2, 3];
    println!("{:?}", v);
    println!("{}", v);
}
