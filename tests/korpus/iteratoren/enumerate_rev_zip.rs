fn main() {
    let namen = ["Ada", "Bo", "Cy"];
    let punkte = vec![7, 3, 9, 1];
    for (i, n) in namen.iter().enumerate() {
        print!("{}={} ", i, n);
    }
    println!();
    for x in punkte.iter().rev() {
        print!("{} ", x);
    }
    println!();
    for (n, p) in namen.iter().zip(punkte.iter()) {
        print!("{}:{} ", n, p);
    }
    println!();
    for i in (0..5).rev() {
        print!("{}", i);
    }
    println!();
}
