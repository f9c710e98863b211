fn archivieren(briefe: Vec<String>) -> usize {
    briefe.len()
}

fn main() {
    let briefe = vec![String::from("Rechnung")];
    if briefe.len() > 10 {
        println!("{} archiviert", archivieren(briefe));
        return;
    }
    println!("{} offen", briefe.len());
}
