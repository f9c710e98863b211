fn summe(werte: [i32; 3]) -> i32 {
    werte[0] + werte[1] + werte[2]
}

fn main() {
    let v = vec![1, 2, 3];
    println!("{}", summe(v));
}
