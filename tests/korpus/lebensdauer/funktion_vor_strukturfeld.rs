fn f() -> &i32 {
    &1
}

struct Halter {
    wert: &String,
}

fn main() {
    println!("{}", f());
}
