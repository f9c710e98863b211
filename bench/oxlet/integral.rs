// Numerical integration and a 1-D heat stencil with floats.
fn f(x: f64) -> f64 {
    x * x * (1.0 - x) + 0.5 * x
}

fn main() {
    let n = 2000000;
    let h = 1.0 / n as f64;
    let mut summe = 0.0;
    for i in 0..n {
        let x = (i as f64 + 0.5) * h;
        summe += f(x);
    }
    println!("Integral {:.10}", summe * h);

    let zellen = 200;
    let mut u = vec![0.0; zellen];
    u[zellen / 2] = 100.0;
    for _ in 0..3000 {
        let mut neu = vec![0.0; zellen];
        for i in 1..zellen - 1 {
            neu[i] = u[i] + 0.25 * (u[i - 1] - 2.0 * u[i] + u[i + 1]);
        }
        u = neu;
    }
    println!("Mitte {:.6}", u[zellen / 2]);
}
