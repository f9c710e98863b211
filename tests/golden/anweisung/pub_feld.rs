struct P {
    pub x: i64,
}
