fn main {}
