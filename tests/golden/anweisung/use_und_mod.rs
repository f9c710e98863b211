use std::collections::HashMap;
mod hilfe;
fn main() {}
