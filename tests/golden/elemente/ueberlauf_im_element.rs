// An element of a Vec<u8> keeps its type's range: `+=` beyond 255 panics.
fn main() {
    let mut v: Vec<u8> = vec![100, 200];
    v[0] += 100;
    println!("{:?}", v);
    v[1] += 100;
    println!("{:?}", v);
}
