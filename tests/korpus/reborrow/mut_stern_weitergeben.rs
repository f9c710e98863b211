fn erhoehe(z: &mut i64) {
    *z += 1;
}

fn zweimal(z: &mut i64) {
    erhoehe(&mut *z);
    erhoehe(z);
}

fn main() {
    let mut n = 0;
    zweimal(&mut n);
    println!("{}", n);
}
