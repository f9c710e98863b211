fn anwenden(f: impl Fn(i32) -> i32, x: i32) -> i32 {
    f(f(x))
}

fn jedes(v: &mut Vec<i32>, mut f: impl FnMut(&mut i32)) {
    for x in v.iter_mut() {
        f(x);
    }
}

fn main() {
    let basis = 10;
    println!("{}", anwenden(|x| x + basis, 1));
    println!("{}", anwenden(|x| x * x, 3));
    let mut v = vec![1, 2, 3];
    let mut aufrufe = 0;
    jedes(&mut v, |x| {
        *x *= 2;
        aufrufe += 1;
    });
    println!("{:?} {}", v, aufrufe);
}
