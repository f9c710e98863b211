fn schnitt(summe: i64, anzahl: i64) -> i64 {
    summe / anzahl
}

fn main() {
    println!("{}", schnitt(10, 2));
    println!("{}", schnitt(10, 0));
}
