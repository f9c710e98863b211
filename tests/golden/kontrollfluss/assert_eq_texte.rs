fn main() {
    let gruss = String::from("Hallo");
    assert_eq!(gruss, "hallo", "Gross- und Kleinschreibung");
}
