#[derive(Debug)]
struct Punkt {
    x: i32,
    y: f64,
}

fn main() {
    let v = vec![1, 22, 333];
    println!("{:>5?}", v);
    println!("{:<4?}|{:04?}", v, v);
    println!("{:x?} {:X?} {:#x?}", v, vec![255, 16], 255);
    println!("{:.1?} {:8.2?}", vec![1.25, 2.0], vec![0.5]);
    println!("{:?} {:6?}", Punkt { x: 3, y: 1.5 }, Punkt { x: -1, y: 0.0 });
    println!("{:?} {:?}", "Esc\u{1b} ä \u{200b}", '\u{7f}');
    println!("{:?} {:?}", Some(Some(())), vec![Ok::<i32, String>(1)]);
    println!("{} {:?}", 0.1f32 as f64, 0.1f32);
    println!("{:5}|{:<5}|{:^5}|", 1.5f32, -2.0, 1e3);
}
