fn main() {
    let y = {
        let a = 3;
        a * 2
    };
    println!("{}", y);
}
