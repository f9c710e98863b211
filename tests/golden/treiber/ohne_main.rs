fn haupt() {
    println!("hallo");
}
