fn main() {
    let a = 'a';
    let e = 'é';
    let herz = '♥';
    println!("{} {} {}", a as u32, e as u32, herz as u32);
    println!("{} {} {}", a.len_utf8(), e.len_utf8(), herz.len_utf8());
    println!("{:?} {:?} {:?}", '\n', '\t', '\\');
    println!("{}", 'z' as u8 - b'a');
    println!("{}", (b'a' + 2) as char);
}
