fn main() {
    for i in 0..3 { print!("{} ", i); }
    for i in 0..=3 { print!("{} ", i); }
    for i in 3..0 { print!("nie {}", i); }
    println!();
    let mut n = 0;
    loop { n += 1; if n == 4 { break; } if n == 2 { continue; } print!("n{} ", n); }
    let mut k = 0;
    while k < 10 { k += 3; if k == 6 { continue; } print!("k{} ", k); }
    println!();
    let mut v = vec![1, 2];
    for x in &v { print!("{} ", x); }
    for x in v.iter() { print!("{} ", x); }
    let r = &mut v;
    for x in r { print!("{} ", x); }
    println!();
    let mut w = vec![1];
    let mut i = 0;
    while i < 3 { w.push(i); i += 1; }
    let mut gesehen = 0;
    for x in w.clone() { gesehen += x; }
    println!("{:?} {}", w, gesehen);
}
