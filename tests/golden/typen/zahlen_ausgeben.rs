// rustc: prints the five lines, then panics at 11:33: called `Option::unwrap()` on a `None` value
fn main() {
    let gross: u64 = u64::MAX;
    let v: Vec<usize> = vec![usize::MAX, 1];
    println!("{} {:?} {:e}", gross, v, gross);
    println!("{:x} {:b} {:o}", -1i8, -2i16, 255u8);
    println!("{:#x?}", vec![-1i32]);
    let mut stapel = vec![3];
    println!("{}", stapel.pop().unwrap());
    assert_eq!(stapel.len(), 0);
    println!("{}", stapel.pop().unwrap());
}
