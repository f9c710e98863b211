fn main() {
    let a = 1; let b = a;
    let x = 2.5; let y = x;
    let w = true; let z = w;
    let v = vec![1];
    let r = &v; let r2 = r;
    println!("{} {} {} {} {} {} {:?} {:?}", a, b, x, y, w, z, r, r2);
}
