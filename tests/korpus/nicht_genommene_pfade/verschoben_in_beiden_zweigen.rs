fn main() {
    let liste = vec![String::from("Brot")];
    let eilig = liste.len() > 3;
    let ziel = if eilig {
        liste
    } else {
        println!("in Ruhe");
        liste
    };
    println!("{}", ziel.len());
}
