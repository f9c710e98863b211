// rustc: ok
fn beschreibe(x: i32) -> String {
    match x {
        0 => String::from("null"),
        1 | 2 => String::from("klein"),
        n => {
            let doppelt = n * 2;
            format_zahl(doppelt)
        }
    }
}

fn format_zahl(z: i32) -> String {
    z.to_string()
}

fn main() {
    let grenze = 3;
    for i in 0..5 {
        let text = match i {
            grenze => beschreibe(grenze),
        };
        println!("{} {} {}", i, text, grenze);
    }
}
