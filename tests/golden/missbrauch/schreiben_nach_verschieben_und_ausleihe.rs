fn main() {
    let mut s = String::from("a");
    let t = s;
    let r = &t;
    s = String::from("neu");
    let mut zahlen = vec![1, 2, 3];
    let erste = zahlen.pop();
    zahlen.push(erste);
    zahlen.swap(0, 2);
    println!("{} {} {:?}", s, r, zahlen);
}
