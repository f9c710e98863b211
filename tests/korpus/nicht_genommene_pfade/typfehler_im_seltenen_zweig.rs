fn main() {
    let n = 3;
    if n > 100 {
        let x: i32 = "viel";
        println!("{}", x);
    }
    println!("{}", n);
}
