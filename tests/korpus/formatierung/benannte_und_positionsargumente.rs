fn main() {
    let name = "Lea";
    let alter = 12;
    let schnitt = 1.875;
    println!("{name} ist {alter} Jahre alt");
    println!("{name:>6}|{alter:<4}|{schnitt:.2}|{schnitt:8.1}|");
    println!("{0} {1} {0} {}", "a", "b");
    println!("{} {} {0}", "x", "y");
    println!("{gruss}, {name}!", gruss = "Hallo");
    println!("{{}} {{{}}} }}{{", 5);
    let breite = 7;
    println!("[{:>breite$}] [{name:^breite$}]", 3);
    let zeile = format!("{}-{:03}", name, alter);
    println!("{} {}", zeile, zeile.len());
    print!("ohne ");
    print!("Umbruch\n");
    eprintln!("das geht nach stderr");
    println!();
}
