use std::fmt::Debug;
use std::fmt::Display;

fn beschreiben<T, U>(name: T, wert: U) -> String
where
    T: Display,
    U: Debug + Clone,
{
    let kopie = wert.clone();
    format!("{} = {:?}", name, kopie)
}

fn main() {
    println!("{}", beschreiben("liste", vec![1, 2]));
    println!("{}", beschreiben(7, Some('z')));
    println!("{}", beschreiben(String::from("t"), (1, "a")));
}
