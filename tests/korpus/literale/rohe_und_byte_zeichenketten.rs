fn main() {
    let roh = r"C:\neu\tabelle";
    let mit_anfuehrung = r#"er sagte "hallo""#;
    let zwei_rauten = r##"ein "# darin"##;
    println!("{}", roh);
    println!("{} {}", mit_anfuehrung, zwei_rauten);
    println!("{} {}", roh.len(), mit_anfuehrung.len());
    let bytes = b"ABC";
    println!("{:?} {}", bytes, bytes.len());
    let roh_mehrzeilig = r"a
b";
    println!("{:?}", roh_mehrzeilig);
}
