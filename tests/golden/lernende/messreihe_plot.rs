// Aufgabe: eine gedaempfte Schwingung als Plotzeilen ausgeben.
fn main() {
    let schritte = 8;
    let mut maximum = 0.0;
    for i in 0..schritte {
        let t = i as f64 * 0.5;
        let y = (-0.3 * t).exp() * (2.0 * t).cos();
        if y.abs() > maximum {
            maximum = y.abs();
        }
        println!("plot {:.2} {:.4}", t, y);
    }
    println!("Maximum {:.3}", maximum);
    let mittel = vec![1.0, 2.0, 4.0].iter().sum() / 3.0;
    println!("Mittel {}", mittel);
}
