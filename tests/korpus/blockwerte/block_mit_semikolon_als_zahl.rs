fn main() {
    let y = {
        let a = 3;
        a * 2;
    };
    let z: i32 = y;
    println!("{}", z);
}
