fn main() {
    let y = 7;
    println!("{} + {} = {}", 1, 2.5, true);
    println!("{{}}");
    println!("a { b");
    println!("{x}", y);
    println!("{0} {name}", 1, 2);
    println!("a } b }} c");
    print!("a"); print!("b"); println!();
    println!("{:?}", vec![String::from("a"), String::from("b")]);
    println!("{:>8}|{:<3}|{:#?}|{:+}", 5, 6, 7, 8);
}
