// dbg! writes file, line, column, the expression and its {:#?} form to
// standard error and gives the value on; the panic makes the status 1.
fn main() {
    let x = 5;
    let y = dbg!(x * 2) + 1;
    let s = String::from("a\"b\n");
    let t = dbg!(s);
    dbg!(&t);
    let v = dbg!(vec!['x', 'ä']);
    println!("{} {:?} {}", y, t, v.len());
    panic!("Ende");
}
