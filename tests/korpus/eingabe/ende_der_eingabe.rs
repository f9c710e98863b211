use std::io;

fn main() {
    let mut zeilen = 0;
    loop {
        let mut s = String::new();
        let n = io::stdin().read_line(&mut s).unwrap();
        if n == 0 {
            break;
        }
        zeilen += 1;
        println!("{} Bytes: {:?}", n, s);
    }
    println!("{} Zeilen", zeilen);
}
