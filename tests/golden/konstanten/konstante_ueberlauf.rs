const BASIS: u8 = 100;
const DOPPELT: u8 = BASIS * 2;
const ZU_VIEL: u8 = DOPPELT + BASIS;

fn main() {
    println!("{}", ZU_VIEL);
}
