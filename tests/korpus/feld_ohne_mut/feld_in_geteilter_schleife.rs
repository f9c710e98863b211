struct Person {
    alter: i64,
}

fn main() {
    let mut leute = vec![Person { alter: 20 }, Person { alter: 30 }];
    for p in &leute {
        p.alter += 1;
    }
    leute.push(Person { alter: 1 });
    println!("{}", leute[0].alter);
}
