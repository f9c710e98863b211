struct Punkt { x: i32 }

impl Punk {
    fn laenge(&self) -> i32 {
        1
    }
}

fn main() {
    println!("{}", Punkt { x: 1 }.x);
}
