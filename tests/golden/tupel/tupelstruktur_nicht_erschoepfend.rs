struct Note(u8);

fn main() {
    let n = Note(3);
    let text = match n {
        Note(1) => "sehr gut",
        Note(2..=4) => "bestanden",
    };
    println!("{}", text);
}
