fn main() {
    let plus_eins = |x: i32| x + 1;
    let mal = |a, b| a * b;
    let gruss = || println!("hallo");
    gruss();
    println!("{} {}", plus_eins(4), mal(3, 5));
    let faktor = 3;
    let skaliere = |x| x * faktor;
    println!("{} {}", skaliere(7), faktor);
    let lang = |s: &str| -> bool {
        let n = s.chars().count();
        n > 3
    };
    println!("{} {}", lang("abcd"), lang("äbc"));
}
