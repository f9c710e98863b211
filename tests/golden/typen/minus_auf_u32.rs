// rustc: fehler E0600 in Zeile 4 (cannot apply unary operator `-` to type `u32`: cannot apply unary oper)
fn main() {
    let a: u32 = 5;
    let b = -a;
    println!("{}", b);
}
