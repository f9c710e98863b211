// A variable that only a `ref mut` binding or a method of the program
// borrows is changed itself, not a copy.
struct Zaehler {
    n: i32,
}

impl Zaehler {
    // Named like the methods of Vec, still the program's own.
    fn push(&mut self, k: i32) {
        self.n += k;
    }
    fn len(&self) -> i32 {
        self.n
    }
}

fn main() {
    let mut z = Zaehler { n: 0 };
    z.push(3);
    z.push(4);
    println!("{}", z.len());
    let mut t = (1, String::from("a"));
    match t {
        (ref mut a, ref mut s) => {
            *a += 10;
            s.push('b');
        }
    }
    println!("{:?}", t);
    let mut o = Some(5);
    if let Some(ref mut x) = o {
        *x += 1;
    }
    println!("{:?}", o);
    let mut w = 7;
    match w {
        ref mut y => *y += 1,
    }
    println!("{}", w);
    let mut v = vec![1.5, 2.5];
    while let Some(ref mut letztes) = v.pop() {
        *letztes *= 2.0;
        println!("{}", letztes);
    }
}
