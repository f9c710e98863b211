fn main() {
    println!("nie");
}

fn f() { let = 1; }
