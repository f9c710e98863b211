fn main() {
    let mut gitter = vec![vec![0; 3]; 2];
    gitter[0].push(1);
    gitter[1][2] = 7;
    println!("{:?}", gitter);
    let leer = vec![0; -1];
    println!("{:?} {}", leer, leer.len());
}
