// rustc: panik in Zeile 3 (attempt to subtract with overflow)
fn letzter_index(v: &Vec<i32>) -> usize {
    v.len() - 1
}

fn main() {
    let v = vec![5];
    println!("{}", letzter_index(&v));
    let leer: Vec<i32> = Vec::new();
    println!("{}", letzter_index(&leer));
}
