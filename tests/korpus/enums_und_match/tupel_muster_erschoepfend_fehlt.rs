fn main() {
    let paar = (true, false);
    let text = match paar {
        (true, true) => "beide",
        (false, false) => "keiner",
        (true, false) => "links",
    };
    println!("{}", text);
}
