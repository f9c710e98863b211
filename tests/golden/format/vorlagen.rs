fn main() {
    println!("{} + {} = {}", 1, 2.5, true);
    println!("{{}} und {{{}}}", 7);
    println!("{:.3} {:.0} {:.0} {:e}", 3.14159, 2.5, 3.5, 1234.5);
    println!("{} {} {} {}", 0.1 + 0.2, 1.0 / 3.0, 2.0 / 4.0, 1e15);
    println!("{} {} {} {}", 1e-7, 100.0, 7.0 / 0.0, 1e21);
    print!("a");
    print!("b");
    println!();
    println!("{:?} {:>8} {:#?}", vec![String::from("a"), String::from("b")], 5, 'c');
    println!("{:>8}|{:<3}|{:#?}|{:+}", 5, 6, 7, 8);
    println!("a }} b {0} {0:?} {name} {y}", "z", name = 1.5, y = 2);
}
