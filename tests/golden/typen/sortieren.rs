// rustc: ok
fn main() {
    let mut v = vec![3, 1, 2];
    v.sort();
    let mut t = vec![String::from("bei"), String::from("ab"), String::from("Zu")];
    t.sort();
    println!("{:?} {} {} {}", v, t[0], t[1], t[2]);
    println!("{} {}", "Apfel" < "Birne", !5 == -6);
    let mut k = vec![2.5, 1.5];
}
