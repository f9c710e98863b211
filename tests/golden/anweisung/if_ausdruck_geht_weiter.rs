fn main() {
    let y = if a { 1 } else { 2 } * 3;
    let z = match n { _ => 1 } + 1;
    let w = { 1 } - 1;
    let q = ;
}
