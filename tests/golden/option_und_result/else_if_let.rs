fn beschreiben(n: i32, o: Option<&str>) -> String {
    if n > 10 {
        String::from("groß")
    } else if let Some(name) = o {
        format!("{} hat {}", name, n)
    } else if let None = o {
        String::from("niemand")
    } else {
        String::from("?")
    }
}

fn main() {
    println!("{}", beschreiben(20, None));
    println!("{}", beschreiben(3, Some("Eva")));
    println!("{}", beschreiben(3, None));
}
