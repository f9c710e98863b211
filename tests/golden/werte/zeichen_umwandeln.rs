fn main() {
    let a = 'a';
    let e = 'é';
    let herz = '♥';
    println!("{} {} {}", a as u32, e as u32, herz as u32);
    println!("{:?} {:?} {:?}", '\n', '\t', '\\');
    println!("{}", 'z' as u8 - b'a');
    println!("{} {:?}", (b'a' + 2) as char, 200u8 as char);
    println!("{} {} {}", herz as u8, e as i8, 'A' as i64);
}
