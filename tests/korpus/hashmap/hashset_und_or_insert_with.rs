use std::collections::HashMap;
use std::collections::HashSet;

fn main() {
    let mut gesehen = HashSet::new();
    for x in [3, 1, 3, 2, 1] {
        if !gesehen.insert(x) {
            println!("doppelt: {}", x);
        }
    }
    let mut liste: Vec<i32> = gesehen.iter().cloned().collect();
    liste.sort();
    println!("{:?} {} {}", liste, gesehen.contains(&2), gesehen.len());

    let mut gruppen: HashMap<usize, Vec<&str>> = HashMap::new();
    for w in ["ab", "xyz", "cd", "e"] {
        gruppen.entry(w.len()).or_insert_with(Vec::new).push(w);
    }
    let mut laengen: Vec<_> = gruppen.keys().copied().collect();
    laengen.sort();
    for l in laengen {
        println!("{} {:?}", l, gruppen[&l]);
    }
}
