fn main() {
    let text = String::from("Sie sagte \"Tschüss\"\n");
    println!("{:?} {:?}", text, "tab\there");
    println!("{:?} {:?} {:?} {:?}", 'a', '\'', '\n', 'ä');
    println!("{:?} {:?} {:?} {:?}", 10.0, 0.1, 1e21, -0.0);
    println!("{:?} {:?} {:?}", 1e-7, 1e16, 123456.0f32);
    println!("{:?}", vec!["eins", "zwei"]);
    println!("{:?}", vec![vec![1, 2], vec![], vec![3]]);
    println!("{:?}", (1, "a", 'b', 2.0, true));
    println!("{:?} {:?}", Some("x"), None::<i32>);
    let r: Result<i32, String> = Err(String::from("nein"));
    println!("{:?} {:?}", r, Ok::<f64, ()>(1.0));
    println!("{:#?}", vec![(1, "a"), (2, "b")]);
    println!("{:#?}", Some(vec![1.5]));
    println!("{:#?} {:#?}", Vec::<i32>::new(), ());
    println!("[{:>8?}] [{:<10?}]", "ab", Some(1));
}
