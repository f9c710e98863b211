#[derive(Debug)]
enum Ereignis {
    Start,
    Taste(char),
    Klick { x: i32, y: i32 },
    Paar(u8, String),
}

fn main() {
    let liste = vec![
        Ereignis::Start,
        Ereignis::Taste('q'),
        Ereignis::Klick { x: -3, y: 4 },
        Ereignis::Paar(2, String::from("zwei")),
    ];
    println!("{:?}", liste);
    println!("{:#?}", liste[2]);
    println!("{:#?}", liste[3]);
}
