struct P { x: i64 }
fn main() {
    let mut v = vec![P { x: 1 }];
    let r = &mut v;
    v[0].x -= 1;
    r.clear();
}
