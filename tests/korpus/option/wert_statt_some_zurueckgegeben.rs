fn erstes_gerades(v: &Vec<i32>) -> Option<i32> {
    for x in v {
        if x % 2 == 0 {
            return *x;
        }
    }
    None
}

fn main() {
    println!("{:?}", erstes_gerades(&vec![1, 4]));
}
