struct Liste {
    werte: Vec<i32>,
}

impl Liste {
    fn erstes(&self) -> &i32 {
        &self.werte[0]
    }

    fn anhaengen(&mut self, x: i32) {
        self.werte.push(x);
    }
}

fn main() {
    let mut l = Liste { werte: vec![7] };
    let e = l.erstes();
    l.anhaengen(8);
    println!("{}", e);
}
