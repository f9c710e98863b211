struct P { x: i64 }
impl P {
}
fn main() {}
