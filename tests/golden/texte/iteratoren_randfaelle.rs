fn main() {
    let it = "abc".chars();
    let n = it.clone().count();
    let r: String = it.rev().rev().collect();
    println!("{} {}", n, r);
    let v = vec![1, 2, 3];
    let w: Vec<i32> = v.into_iter().rev().collect();
    println!("{:?} {}", w, (5..1).count());
    let e: Vec<&str> = "".split_whitespace().collect();
    println!("{:?} {:?}", e, "".lines().count());
    println!("{}", "x".repeat(0).is_empty());
    let leer = String::new();
    println!("[{}]", &leer[..]);
    let b: Vec<u8> = "hé".bytes().rev().collect();
    println!("{:?}", b);
}
