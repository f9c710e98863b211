mod a {
    fn f() {}
}
