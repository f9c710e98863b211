fn main() {
    let v = vec![3, 8, -2, 5];
    let summe = v.iter().fold(0, |acc, x| acc + x);
    let text = v.iter().fold(String::new(), |acc, x| acc + &x.to_string());
    println!("{} {}", summe, text);
    println!("{} {}", v.iter().any(|&x| x < 0), v.iter().all(|&x| x < 10));
    println!("{:?} {:?}", v.iter().find(|&&x| x > 4), v.iter().find(|&&x| x > 100));
    println!("{:?} {:?}", v.iter().position(|&x| x == 5), v.iter().position(|&x| x == 0));
    println!("{:?} {:?} {:?}", v.iter().min(), v.iter().max(), v.iter().last());
    println!("{:?} {:?} {}", v.iter().nth(1), v.iter().nth(9), v.iter().count());
    let leer: Vec<i32> = Vec::new();
    println!("{:?} {}", leer.iter().max(), leer.iter().sum::<i32>());
}
