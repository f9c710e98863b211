#[derive(Debug, Clone, PartialEq)]
enum Token {
    Zahl(i64),
    Op(char),
}

#[derive(Debug)]
enum Fehler {
    Unbekannt(char),
    ZuWenig,
    DurchNull,
}

fn zerlegen(woerter: &Vec<&str>) -> Result<Vec<Token>, Fehler> {
    let mut tokens = Vec::new();
    for wort in woerter {
        match wort.parse::<i64>() {
            Ok(n) => tokens.push(Token::Zahl(n)),
            Err(_) => {
                let c = match *wort {
                    "+" => '+',
                    "-" => '-',
                    "*" => '*',
                    "/" => '/',
                    _ => return Err(Fehler::Unbekannt('?')),
                };
                tokens.push(Token::Op(c));
            }
        }
    }
    Ok(tokens)
}

fn rechnen(tokens: &Vec<Token>) -> Result<i64, Fehler> {
    let mut stapel: Vec<i64> = Vec::new();
    for t in tokens {
        match t {
            Token::Zahl(n) => stapel.push(*n),
            Token::Op(op) => {
                let b = stapel.pop().ok_or(Fehler::ZuWenig)?;
                let a = match stapel.pop() {
                    Some(x) => x,
                    None => return Err(Fehler::ZuWenig),
                };
                let r = match op {
                    '+' => a + b,
                    '-' => a - b,
                    '*' => a * b,
                    _ => {
                        if b == 0 {
                            return Err(Fehler::DurchNull);
                        }
                        a / b
                    }
                };
                stapel.push(r);
            }
        }
    }
    stapel.pop().ok_or(Fehler::ZuWenig)
}

fn main() {
    let aufgaben = vec![vec!["3", "4", "+"], vec!["2", "3", "4", "*", "+"], vec!["1", "0", "/"], vec!["5", "+"], vec!["2", "x"]];
    for ausdruck in &aufgaben {
        let ergebnis = match zerlegen(ausdruck) {
            Ok(t) => rechnen(&t),
            Err(e) => Err(e),
        };
        match ergebnis {
            Ok(n) => println!("{:?} = {}", ausdruck, n),
            Err(e) => println!("{:?}: {:?}", ausdruck, e),
        }
    }
}
