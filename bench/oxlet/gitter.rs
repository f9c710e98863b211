// Jacobi relaxation of the Laplace equation on a square plate, a grid of Vec<Vec<f64>>.
fn main() {
    let n = 40;
    let mut g: Vec<Vec<f64>> = vec![vec![0.0; n]; n];
    // The top edge is held at 100 degrees, the right edge at 50, the others at 0.
    for j in 0..n {
        g[0][j] = 100.0;
    }
    for i in 1..n {
        g[i][n - 1] = 50.0;
    }
    let mut neu = g.clone();

    let mut runden = 0;
    let mut aenderung = 1.0;
    while aenderung > 1e-4 && runden < 5000 {
        aenderung = 0.0;
        for i in 1..n - 1 {
            for j in 1..n - 1 {
                neu[i][j] = 0.25 * (g[i - 1][j] + g[i + 1][j] + g[i][j - 1] + g[i][j + 1]);
                let d = (neu[i][j] - g[i][j]).abs();
                if d > aenderung {
                    aenderung = d;
                }
            }
        }
        std::mem::swap(&mut g, &mut neu);
        runden += 1;
        if runden % 100 == 0 {
            println!("Runde {}: groesste Aenderung {:.8}, Mitte {:.6}", runden, aenderung, g[n / 2][n / 2]);
        }
    }
    println!("Fertig nach {} Runden", runden);
    for i in 0..5 {
        let zeile = i * (n - 1) / 4;
        println!(
            "Zeile {}: {:.4} {:.4} {:.4} {:.4} {:.4}",
            zeile,
            g[zeile][0],
            g[zeile][(n - 1) / 4],
            g[zeile][(n - 1) / 2],
            g[zeile][3 * (n - 1) / 4],
            g[zeile][n - 1]
        );
    }
}
