fn main() {
    let v = vec![1, 5, 10];
    let gross: Vec<&i32> = v.iter().filter(|x| x > 3).collect();
    println!("{:?}", gross);
}
