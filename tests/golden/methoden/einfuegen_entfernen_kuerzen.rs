// rustc 1.95: ok, prints the lines below
fn main() {
    let mut v = vec![10, 20, 30, 40];
    v.insert(0, 5);
    v.insert(5, 50);
    let x = v.remove(2);
    println!("{} {:?}", x, v);
    v.truncate(9);
    v.truncate(2);
    println!("{:?} {}", v, v.len());
    let mut namen = vec![String::from("Ada"), String::from("Bo")];
    let erster = namen.remove(0);
    namen.insert(1, erster);
    println!("{:?}", namen);
}
