#[derive(Debug)]
enum Zustand {
    Offen(String),
    Zu,
}

fn main() {
    let a = Zustand::Offen(String::from("Tür"));
    let b = a.clone();
    println!("{:?} {:?} {:?}", a, b, Zustand::Zu);
}
