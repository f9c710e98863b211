fn main() {
    let namen = vec![String::from("Ana")];
    let anzahl: i32 = namen.len();
    println!("{}", anzahl);
}
