fn gegenteil(x: i32) -> i32 {
    -x
}

fn main() {
    println!("{}", gegenteil(5));
    println!("{}", gegenteil(i32::MIN));
}
