fn main() {
	let x = ;
}
