fn main() {
    let v: Vec<i32> = (1..=10).collect();
    let a: Vec<i32> = v.iter().skip(2).take(3).cloned().collect();
    let b: Vec<i32> = (0..20).step_by(5).collect();
    let c: Vec<i32> = v.iter().take(2).chain(v.iter().skip(8)).copied().collect();
    println!("{:?} {:?} {:?}", a, b, c);
    let d: Vec<u32> = (1..4).chain(7..9).collect();
    println!("{:?} {:?}", d, (10..0).collect::<Vec<i32>>());
}
