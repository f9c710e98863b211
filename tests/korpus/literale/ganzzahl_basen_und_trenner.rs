fn main() {
    let hex = 0xff;
    let hex_gross = 0xFF_FF;
    let okt = 0o17;
    let bin = 0b1010;
    let million = 1_000_000;
    let byte = b'a';
    let neue_zeile = b'\n';
    println!("{} {} {} {} {}", hex, hex_gross, okt, bin, million);
    println!("{} {}", byte, neue_zeile);
    let klein = 5u8;
    let gross = 7_i64;
    let komma = 2.0f64;
    let kurz = 1.5_f32;
    println!("{} {} {} {}", klein, gross, komma, kurz);
    println!("{} {} {}", 1e3, 2.5e-3, 1_000.000_1);
    println!("{} {}", 0b1111_0000u8, -0x10);
    println!("{}", 0xffu8 as i8);
}
