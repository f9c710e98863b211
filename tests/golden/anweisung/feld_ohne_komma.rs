struct P {
    x: i64
    y: i64
}
