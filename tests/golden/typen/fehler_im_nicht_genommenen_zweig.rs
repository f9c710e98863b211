// rustc: fehler E0308 in Zeile 6 (mismatched types: expected `i32`, found `&str`)
fn main() {
    println!("vorher");
    let n = 3;
    if n > 100 {
        let text: i32 = "viel";
        println!("{}", text);
    }
}
