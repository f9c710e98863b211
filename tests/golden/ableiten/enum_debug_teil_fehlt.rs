struct Ort {
    x: i32,
}

#[derive(Debug)]
enum Ereignis {
    Start,
    Klick { wo: Ort },
}

fn main() {
    let e = Ereignis::Klick { wo: Ort { x: 1 } };
    if let Ereignis::Klick { wo } = e {
        println!("{}", wo.x);
    }
    let _ = Ereignis::Start;
}
