const MAX_PUNKTE: u32 = 100_000;
const NAME: &str = "Quiz";
const STUFEN: usize = 3;
const GRENZEN: [u32; STUFEN] = [10, 100, 1000];
const SEKUNDEN_PRO_TAG: u64 = 60 * 60 * 24;

fn stufe(punkte: u32) -> usize {
    for i in 0..STUFEN {
        if punkte < GRENZEN[i] {
            return i;
        }
    }
    STUFEN
}

fn main() {
    println!("{} {} {}", NAME, MAX_PUNKTE, SEKUNDEN_PRO_TAG);
    println!("{} {} {}", stufe(5), stufe(500), stufe(MAX_PUNKTE));
}
