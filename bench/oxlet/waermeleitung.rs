// Explicit 1-D heat equation: a stencil over two buffers swapped every step.
fn main() {
    let zellen = 400;
    let alpha = 0.01;
    let dx = 1.0 / (zellen - 1) as f64;
    let dt = 0.4 * dx * dx / alpha;
    let r = alpha * dt / (dx * dx);

    // A hot rod between 0.4 and 0.6; the left end held at 100 degrees, the right at 0.
    let mut u = vec![0.0; zellen];
    for i in 0..zellen {
        let x = i as f64 * dx;
        if x > 0.4 && x < 0.6 {
            u[i] = 50.0;
        }
    }
    u[0] = 100.0;
    let mut neu = vec![0.0; zellen];
    neu[0] = 100.0;

    println!("r = {:.6}, dt = {:.9}", r, dt);
    let schritte = 15000;
    for schritt in 1..schritte + 1 {
        for i in 1..zellen - 1 {
            neu[i] = u[i] + r * (u[i - 1] - 2.0 * u[i] + u[i + 1]);
        }
        std::mem::swap(&mut u, &mut neu);
        if schritt % 2500 == 0 {
            let mut waerme = 0.0;
            for i in 0..zellen {
                waerme += u[i] * dx;
            }
            println!(
                "Schritt {}: t = {:.5}, u(0.25) = {:.6}, u(0.5) = {:.6}, u(0.75) = {:.6}, Waerme {:.6}",
                schritt,
                schritt as f64 * dt,
                u[zellen / 4],
                u[zellen / 2],
                u[3 * zellen / 4],
                waerme
            );
        }
    }
}
