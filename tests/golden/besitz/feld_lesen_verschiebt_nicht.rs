struct K { name: String }
fn main() {
    let k = K { name: String::from("Kim") };
    let n = k.name;
    println!("{} {}", n, k.name);
    let j = k;
    println!("{}", k.name);
}
