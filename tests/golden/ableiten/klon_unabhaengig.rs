#[derive(Debug, Clone)]
struct Stapel {
    name: String,
    teile: Vec<i32>,
}

fn main() {
    let a = Stapel { name: String::from("a"), teile: vec![1, 2] };
    let mut b = a.clone();
    b.teile.push(3);
    b.name.push_str("-kopie");
    println!("{:?}", a);
    println!("{:?}", b);
}
