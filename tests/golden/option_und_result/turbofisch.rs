fn main() {
    let leer = Vec::<i32>::new();
    println!("{:?} {:?} {:?}", None::<i32>, Ok::<f64, ()>(1.5), leer);
    let r = Err::<i32, String>(String::from("x"));
    println!("{} {:?}", r.is_err(), Some::<u8>(7));
}
