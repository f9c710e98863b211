fn main() {
    let s = String::from("Post");
    let mut i = 0;
    loop {
        i += 1;
        if i > 3 {
            let t = s;
            println!("{}", t);
            break;
        }
    }
    println!("{}", i);
}
