struct P {
    1: i64,
}
