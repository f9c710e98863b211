// A Vec<char> holds chars of every UTF-8 length; they stay chars (Copy,
// quoted by Debug) when read, sorted, compared and written.
fn main() {
    let mut v = vec!['ä'; 2];
    v.push('z');
    v.push('€');
    v.insert(0, 'a');
    v[1] = '🦀';
    let c = v[2];
    let d = c;
    println!("{}{} {:?} {}", c, d, v, v.len());
    v.sort();
    let mut codes = 0;
    for x in &v {
        codes += *x as u32;
    }
    println!("{:?} {} {}", v, codes, v == vec!['a', 'z', 'ä', '€', '🦀']);
    let r = &mut v[0];
    *r = 'b';
    println!("{:?}", v);
}
