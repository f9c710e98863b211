fn erhoehe(z: &mut i64) {
    *z += 1;
}

fn dreimal(z: &mut i64) {
    for _ in 0..3 {
        erhoehe(z);
    }
}

fn main() {
    let mut n = 10;
    dreimal(&mut n);
    println!("{}", n);
}
