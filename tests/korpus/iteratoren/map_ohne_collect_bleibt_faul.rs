fn main() {
    let v = vec![1, 2, 3];
    let mut zaehler = 0;
    let _ = v.iter().map(|x| {
        zaehler += 1;
        x * 2
    });
    println!("{}", zaehler);
    let doppelt: Vec<i32> = v.iter().map(|x| {
        zaehler += 1;
        x * 2
    }).collect();
    println!("{} {:?}", zaehler, doppelt);
}
