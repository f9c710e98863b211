fn main() {
    let temps = vec![12.5, -3.0, 8.25, 21.0];
    let max = temps.iter().cloned().fold(f64::MIN, f64::max);
    let min = temps.iter().min_by(|a, b| a.partial_cmp(b).unwrap()).unwrap();
    let groesste = temps.iter().max_by(|a, b| a.partial_cmp(b).unwrap()).unwrap();
    let mittel = temps.iter().sum::<f64>() / temps.len() as f64;
    println!("{} {} {} {}", max, min, groesste, mittel);
    let mut sortiert = temps.clone();
    sortiert.sort_by(|a, b| b.partial_cmp(a).unwrap());
    println!("{:?}", sortiert);
}
