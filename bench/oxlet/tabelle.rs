// A table of the error function, each row computed twice: Simpson's rule and the Taylor series.
fn glocke(t: f64) -> f64 {
    (-t * t).exp()
}

fn erf_simpson(x: f64, n: i64) -> f64 {
    let h = x / n as f64;
    let mut summe = glocke(0.0) + glocke(x);
    for k in 1..n {
        let gewicht = if k % 2 == 1 { 4.0 } else { 2.0 };
        summe += gewicht * glocke(k as f64 * h);
    }
    let pi: f64 = 3.141592653589793;
    2.0 / pi.sqrt() * summe * h / 3.0
}

fn erf_reihe(x: f64) -> f64 {
    // erf(x) = 2/sqrt(pi) * sum of (-1)^k x^(2k+1) / (k! (2k+1))
    let mut glied = x;
    let mut summe = x;
    let mut k = 0;
    while glied.abs() > 1e-17 {
        k += 1;
        glied = glied * (-x * x) / k as f64;
        summe += glied / (2 * k + 1) as f64;
    }
    let pi: f64 = 3.141592653589793;
    2.0 / pi.sqrt() * summe
}

fn main() {
    println!("Fehlerfunktion erf(x), Simpson mit 600 Streifen gegen die Taylorreihe");
    let mut groesste = 0.0;
    let mut bei = 0.0;
    for i in 1..10001 {
        let x = i as f64 / 2500.0;
        let a = erf_simpson(x, 600);
        let b = erf_reihe(x);
        let abweichung = (a - b).abs();
        if abweichung > groesste {
            groesste = abweichung;
            bei = x;
        }
        println!("x = {:.4}   Simpson {:.10}   Reihe {:.10}   Abweichung {:.12}", x, a, b, abweichung);
    }
    println!("Groesste Abweichung {:.12} bei x = {:.4}", groesste, bei);
}
