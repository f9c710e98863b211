// rustc: fehler E0277 in Zeile 4 (the trait bound `{float}: Ord` is not satisfied: the trait `Ord` is no)
fn main() {
    let mut k = vec![2.5, 1.5];
    k.sort();
}
