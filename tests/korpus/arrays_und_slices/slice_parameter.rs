fn summe(zahlen: &[i32]) -> i32 {
    let mut s = 0;
    for z in zahlen {
        s += z;
    }
    s
}

fn main() {
    let v = vec![1, 2, 3, 4, 5];
    let a = [10, 20, 30];
    println!("{} {}", summe(&v), summe(&a));
    println!("{} {}", summe(&v[1..3]), summe(&v[..2]));
    println!("{} {}", summe(&v[3..]), summe(&v[..]));
    println!("{} {:?}", summe(&a[1..1]), &v[2..4]);
    let teil = &v[1..4];
    println!("{} {:?} {:?}", teil.len(), teil.first(), teil.last());
}
