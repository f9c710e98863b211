fn main() {
    let alter = 15;
    if alter < 18 {
        panic!("zu jung: {} Jahre, {alter:>4}|", alter);
    }
}
