const BASIS: i64 = 1 << 10;
const GRENZE: i64 = BASIS * 2 - 1;
const KLEINST: i8 = i8::MIN;

fn main() {
    println!("{} {} {}", BASIS, GRENZE, KLEINST);
    let werte = [GRENZE; 2];
    println!("{:?}", werte);
}
