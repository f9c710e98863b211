fn main() {
    let v = vec![5, 9, 2];
    let leer: Vec<i32> = vec![];
    println!("{:?} {:?}", v.first(), v.last());
    println!("{:?} {:?}", leer.first(), v.get(7));
    println!("{} {}", v.get(1).is_some(), v.get(3).is_none());
    println!("{}", v.get(9).unwrap_or(&0));
    println!("{:?}", v.get(2).map(|x| x * 10));
    let verdoppelt: Option<i32> = leer.first().map(|x| x * 2);
    println!("{:?} {}", verdoppelt, verdoppelt.unwrap_or(-1));
    let name: Option<String> = Some(String::from("Kai"));
    println!("{:?}", name);
}
