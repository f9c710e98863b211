// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tree shapes, positions and syntax errors of the parser.
#include <cstdio>
#include <string>

#include "front/fehler.h"
#include "front/knoten.h"
#include "front/lexer.h"
#include "front/parser.h"
#include "pruefung.h"

namespace {

// Names used in the tree text; several are abbreviated, such as "Anw", "Methode", "as" and "vec".
const char* artName(Knotenart a) {
    switch (a) {
    case Knotenart::Ganzzahl: return "Ganzzahl";
    case Knotenart::Kommazahl: return "Kommazahl";
    case Knotenart::Wahrheitswert: return "Wahrheitswert";
    case Knotenart::Name: return "Name";
    case Knotenart::Aufruf: return "Aufruf";
    case Knotenart::Methodenaufruf: return "Methode";
    case Knotenart::Index: return "Index";
    case Knotenart::Feldzugriff: return "Feld";
    case Knotenart::Einstellig: return "Einstellig";
    case Knotenart::Zweistellig: return "Zweistellig";
    case Knotenart::Ausleihe: return "Ausleihe";
    case Knotenart::Aufloesung: return "Aufloesung";
    case Knotenart::Block: return "Block";
    case Knotenart::If: return "If";
    case Knotenart::Umwandlung: return "as";
    case Knotenart::VecMakro: return "vec";
    case Knotenart::Bereich: return "Bereich";
    case Knotenart::Match: return "Match";
    case Knotenart::Strukturliteral: return "Struktur";
    case Knotenart::Zeichenkette: return "Zeichenkette";
    case Knotenart::Let: return "Let";
    case Knotenart::Zuweisung: return "Zuweisung";
    case Knotenart::Ausdrucksanweisung: return "Anw";
    case Knotenart::While: return "While";
    case Knotenart::Loop: return "Loop";
    case Knotenart::For: return "For";
    case Knotenart::Break: return "Break";
    case Knotenart::Continue: return "Continue";
    case Knotenart::Return: return "Return";
    case Knotenart::Makro: return "Makro";
    case Knotenart::Tupel: return "Tupel";
    case Knotenart::Bindung: return "Bindung";
    case Knotenart::Variantenmuster: return "Variante";
    case Knotenart::Tupelmuster: return "Tupelmuster";
    case Knotenart::IfLet: return "IfLet";
    case Knotenart::WhileLet: return "WhileLet";
    case Knotenart::LetMuster: return "LetMuster";
    case Knotenart::Fragezeichen: return "?";
    case Knotenart::Waechter: return "Waechter";
    case Knotenart::Arrayliteral: return "Arrayliteral";
    }
    return "?";
}

// Compact tree text: literals and names bare, binary operators as (op l r),
// everything else as (Art 'text' flags children...). With `positionen`, every
// node is followed by @line:column.
std::string baum(const KnotenZeiger& k, bool positionen = false) {
    std::string r;
    switch (k->art) {
    case Knotenart::Ganzzahl: r = std::to_string(k->zahl); break;
    case Knotenart::Kommazahl: {
        char puffer[32];
        // %g drops trailing zeros, so 2.0 prints "2", and the appended "f" tells it apart from the
        // integer: "2f".
        std::snprintf(puffer, sizeof puffer, "%g", k->kommazahl);
        r = std::string(puffer) + "f";
        break;
    }
    case Knotenart::Wahrheitswert: r = k->wahr ? "true" : "false"; break;
    case Knotenart::Name: r = k->text; break;
    case Knotenart::Zeichenkette: r = "\"" + k->text + "\""; break;
    default:
        // A binary node is headed by its operator text, so (+ a b) reads like a prefix expression.
        if (k->art == Knotenart::Zweistellig) {
            r = "(" + k->text;
        } else {
            r = std::string("(") + artName(k->art);
            if (k->art == Knotenart::Makro && k->makro != Makroart::Ausgabe) {
                // The table is indexed by the enum's numeric value, so its order follows
                // Makroart's. Entry 0 is empty, and output macros skip the lookup entirely.
                static const char* const namen[] = {"", " panic", " assert", " eprint", " format", " assert_eq", " assert_ne", " todo", " unimplemented", " unreachable"};
                r += namen[int(k->makro)];
            }
            if (!k->text.empty()) r += " '" + k->text + "'";
            if (k->vorlage) {
                // The template with its placeholders as `{}`.
                std::string v;
                // Placeholders are replaced by "{}" between the literal pieces. For "{b:>w$}
                // {{{0}}}" the pieces are "", " {" and "}", which join to "{} {{}}".
                for (size_t i = 0; i < k->vorlage->texte.size(); ++i) v += (i ? "{}" : "") + k->vorlage->texte[i];
                r += " <" + v + ">";
            }
            // Three different flags share the word: a statement without a semicolon (Anw wahr), an
            // inclusive range (Bereich wahr) and vec![x; n] (vec wahr).
            if (k->ohneSemikolon || k->einschliesslich || k->mitAnzahl) r += " wahr";
            if (k->mitFeldern) r += " {}";
            if (k->mitRest) r += " ..";
            if (k->verweisBindung) r += " ref";
        }
        if (k->mut) r += " mut";
        // No other node in these expectations shows this flag, so only output macros without a
        // trailing newline, such as print! and eprint!, clear zeilenende.
        if (!k->zeilenende) r += " ohneZeilenende";
        for (const KnotenZeiger& kind : k->kinder) r += " " + baum(kind, positionen);
        r += ")";
    }
    // zusatz follows the closing parenthesis. It holds a struct literal's field name (1=x) or a
    // let's declared type (=Vec<i64>).
    if (!k->zusatz.empty()) r += "=" + k->zusatz;
    // The turbofish type of a method call shows the same way, so parse::<i64>() ends in =i64.
    if (k->art == Knotenart::Methodenaufruf && k->typangabe) r += "=" + typText(*k->typangabe);
    if (positionen) r += "@" + std::to_string(k->zeile) + ":" + std::to_string(k->spalte);
    return r;
}

Programm parsen(const std::string& quelle) {
    Lexer lexer(quelle);
    // The parser pulls tokens from the lexer, so a lexing error surfaces as a Fehler from parsen
    // too.
    Parser parser(lexer);
    Programm p;
    parser.programmLesen(p);
    return p;
}

// The statements of a main body, blank-separated.
std::string anweisungen(const std::string& rumpf, bool positionen = false) {
    // "fn main() {" is 11 characters, so the first character of rumpf sits at column 12. The
    // position cases below count from that column.
    Programm p = parsen("fn main() {" + rumpf + "}");
    std::string r;
    for (const KnotenZeiger& k : p.funktionen.at("main").rumpf->kinder) {
        if (!r.empty()) r += " ";
        r += baum(k, positionen);
    }
    return r;
}

// One expression, read as the initialiser of a `let`.
std::string ausdruck(const std::string& quelle) {
    // The prefix is 21 characters. The expression is the first child of the Let, which is the
    // first statement of main.
    Programm p = parsen("fn main() { let _a = " + quelle + "; }");
    return baum(p.funktionen.at("main").rumpf->kinder.at(0)->kinder.at(0));
}

// "line:column message" of the error that parsing raises, or "kein Fehler".
std::string fehlerVon(const std::string& quelle) {
    try {
        parsen(quelle);
    } catch (const Fehler& f) {
        return std::to_string(f.zeile) + ":" + std::to_string(f.spalte) + " " + f.meldung;
    }
    return "kein Fehler";
}

// Shared by the tables below: the source and its expected tree or error text.
struct Fall {
    const char* quelle;
    const char* erwartet;
};

}  // namespace

TEST(ausdruecke) {
    // The cases fix precedence and associativity. Comparisons chain to the left, a range binds
    // tighter than == but looser than +, and as binds tighter than unary minus. A wildcard pattern
    // shows as (Block '_'), and a char literal as a quoted string. assert! keeps its condition's
    // source with the whitespace collapsed to single blanks.
    const Fall faelle[] = {
        {"1 + 2 * 3", "(+ 1 (* 2 3))"},
        {"a - b - c", "(- (- a b) c)"},
        {"a < b == c", "(== (< a b) c)"},
        {"a < b < c", "(< (< a b) c)"},
        {"a || b && c || d", "(|| (|| a (&& b c)) d)"},
        {"-2 * 3", "(* (Einstellig '-' 2) 3)"},
        {"-x as i64", "(as 'i64' (Einstellig '-' x))"},
        {"x as f64 / 2.0", "(/ (as 'f64' x) 2f)"},
        {"x as i32 as f64", "(as 'f64' (as 'i32' x))"},
        {"!!a", "(Einstellig '!' (Einstellig '!' a))"},
        {"0..n + 1", "(Bereich 0 (+ n 1))"},
        {"0..=9", "(Bereich wahr 0 9)"},
        {"a == b..c", "(== a (Bereich b c))"},
        {"a..b == c..d", "(== (Bereich a b) (Bereich c d))"},
        {"a..b + c * d", "(Bereich a (+ b (* c d)))"},
        {"a || b..c && d", "(|| a (&& (Bereich b c) d))"},
        {"&mut v[0]", "(Ausleihe mut (Index v 0))"},
        {"&x", "(Ausleihe x)"},
        {"**r", "(Aufloesung (Aufloesung r))"},
        {"s.len()", "(Methode 'len' s)"},
        {"s.trim().parse::<i64>().unwrap()", "(Methode 'unwrap' (Methode 'parse' (Methode 'trim' s))=i64)"},
        {"v.push(1, 2,)", "(Methode 'push' v 1 2)"},
        {"p.x.y", "(Feld 'y' (Feld 'x' p))"},
        {"a.b().c[1]", "(Index (Feld 'c' (Methode 'b' a)) 1)"},
        {"String::from(\"a\")", "(Aufruf 'String::from' \"a\")"},
        {"std::mem::swap(&mut a, &mut b)", "(Aufruf 'std::mem::swap' (Ausleihe mut a) (Ausleihe mut b))"},
        {"f()", "(Aufruf 'f')"},
        {"Punkt { x: 1, y: 2 }", "(Struktur 'Punkt' 1=x 2=y)"},
        {"P { x: P { x: 1, }, }", "(Struktur 'P' (Struktur 'P' 1=x)=x)"},
        {"println!(\"{} {}\", a, b,)", "(Makro <{} {}> a b)"},
        {"print!(\"x\")", "(Makro <x> ohneZeilenende)"},
        {"println!()", "(Makro <>)"},
        {"println!(\"{b:>w$} {{{0}}}\", a, w = 3)", "(Makro <{} {{}}> a 3 b)"},
        {"eprint!(\"{}\", format!(\"{:?}\", v))", "(Makro eprint <{}> ohneZeilenende (Makro format <{}> v))"},
        {"assert_eq!(f(1), 2, \"f({})\", 1)", "(Makro assert_eq <f({})> (Aufruf 'f' 1) 2 1)"},
        {"vec![0; 10]", "(vec wahr 0 10)"},
        {"vec![1, 2, 3,]", "(vec 1 2 3)"},
        {"vec![]", "(vec)"},
        {"vec!(1)", "(vec 1)"},
        {"panic!(\"{}\", x)", "(Makro panic <{}> x)"},
        {"panic!(\"nur Text\")", "(Makro panic <nur Text>)"},
        {"panic!()", "(Makro panic)"},
        {"todo!()", "(Makro todo)"},
        {"unreachable!(\"{}\", x)", "(Makro unreachable <{}> x)"},
        {"assert!(a  ==\n b, \"Meldung\")", "(Makro assert 'a == b' <Meldung> (== a b))"},
        {"assert!('c')", "(Makro assert ''c'' \"c\")"},
        {"()", "(Block)"},
        {"(1 + 2) * 3", "(* (+ 1 2) 3)"},
        {"'a'", "\"a\""},
        {"true && false", "(&& true false)"},
        {"if a { 1 } else if b { 2 } else { 3 }",
         "(If a (Block (Anw wahr 1)) (If b (Block (Anw wahr 2)) (Block (Anw wahr 3))))"},
        {"if a { 1 } else { 2 } * 3", "(* (If a (Block (Anw wahr 1)) (Block (Anw wahr 2))) 3)"},
        {"{ 1 } + 1", "(+ (Block (Anw wahr 1)) 1)"},
        {"match n { 1 | 2 => 10, _ => 20 }", "(Match n (| 1 2) 10 (Block '_') 20)"},
        {"match n { 1 | 2 | 3 => { x } _ => y, }", "(Match n (| (| 1 2) 3) (Block (Anw wahr x)) (Block '_') y)"},
        {"match x { P => 1 }", "(Match x (Variante 'P') 1)"},
        // Patterns: bindings, `@`, guards, variants with their parts, tuples, ranges.
        {"match x { y if y > 0 => 1 }", "(Match x (Waechter (Bindung 'y') (> y 0)) 1)"},
        {"match x { n @ 1..=5 => n, ref mut m => 0 }",
         "(Match x (Bindung 'n' (Bereich wahr 1 5)) n (Bindung 'm' ref mut) 0)"},
        {"match f { Form::Kreis(r) | Form::Leer => r, Form::Rechteck { b, h: 2, .. } => b }",
         "(Match f (| (Variante 'Form::Kreis' (Bindung 'r')) (Variante 'Form::Leer')) r "
         "(Variante 'Form::Rechteck' {} .. (Bindung 'b')=b 2=h) b)"},
        {"match p { (0, _) | (_, -1) => 1, (&a, 'a'..='z') => 2 }",
         "(Match p (| (Tupelmuster 0 (Block '_')) (Tupelmuster (Block '_') (Einstellig '-' 1))) 1 "
         "(Tupelmuster (Ausleihe (Bindung 'a')) (Bereich wahr \"a\" \"z\")) 2)"},
        {"match n { i32::MIN..=-1 => 1, (x) => x }", "(Match n (Bereich wahr i32::MIN (Einstellig '-' 1)) 1 (Bindung 'x') x)"},
        // Tuples, tuple fields (`t.0.1` arrives as a float), `?`, `if let`.
        // A jump is an expression too: in an arm it ends before the `,`.
        {"match x { 1 => return, 2 => return Err(e), _ => break }",
         "(Match x 1 (Return) 2 (Return (Aufruf 'Err' e)) (Block '_') (Break))"},
        {"(a, b)", "(Tupel a b)"},
        {"(a,)", "(Tupel a)"},
        {"t.0.1", "(Feld '1' (Feld '0' t))"},
        {"f(x)?.0", "(Feld '0' (? (Aufruf 'f' x)))"},
        {"if let Some(x) = y { x } else { 0 }",
         "(IfLet (Variante 'Some' (Bindung 'x')) y (Block (Anw wahr x)) (Block (Anw wahr 0)))"},
        {"match 1 || 2 { true => 1 }", "(Match (|| 1 2) true 1)"},
    };
    // Each source is parsed as the initialiser of a let, so a trailing semicolon would not belong
    // to it.
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, ausdruck(f.quelle));
}

TEST(strukturliteralNichtInBedingungen) {
    // In a condition, P followed by braces is a name and an empty block, not a struct literal.
    PRUEFE_GLEICH("if", "(Anw wahr (If P (Block)))", anweisungen("if P {}"));
    PRUEFE_GLEICH("while", "(While P (Block))", anweisungen("while P {}"));
    PRUEFE_GLEICH("for", "(For 'p' P (Block))", anweisungen("for p in P {}"));
    // A lowercase name before a block is not taken as a struct literal, so the line splits into
    // two statements.
    PRUEFE_GLEICH("kleiner Anfangsbuchstabe", "(Anw wahr punkt) (Anw wahr (Block (Anw wahr x)))",
                  anweisungen("punkt { x }"));
    // Inside parentheses the struct literal is allowed again, even within a condition.
    PRUEFE_GLEICH("in Klammern", "(Anw wahr (If (== (Struktur 'P' 1=x) a) (Block)))",
                  anweisungen("if (P { x: 1 }) == a {}"));
}

TEST(anweisungsformen) {
    // Declared types are printed in a normal form, so "& mut Vec < Vec<i64> >" becomes "&mut
    // Vec<Vec<i64>>". A for loop over a pattern binds a hidden name, "(Element)".
    const Fall faelle[] = {
        {"let x = 1;", "(Let 'x' 1)"},
        {"let mut v: Vec<i64> = Vec::new();", "(Let 'v' mut (Aufruf 'Vec::new'))=Vec<i64>"},
        {"let r: & mut Vec < Vec<i64> > = &mut v;", "(Let 'r' (Ausleihe mut v))=&mut Vec<Vec<i64>>"},
        {"let u: () = ();", "(Let 'u' (Block))=()"},
        {"let m: HashMap<String,i64> = x;", "(Let 'm' x)=HashMap<String, i64>"},
        {"let e: io::Result<()> = x;", "(Let 'e' x)=io::Result<()>"},
        {"x = 5;", "(Zuweisung '=' x 5)"},
        {"i += 1; i -= 1; i *= 2; i /= 2; i %= 3;",
         "(Zuweisung '+=' i 1) (Zuweisung '-=' i 1) (Zuweisung '*=' i 2) (Zuweisung '/=' i 2) (Zuweisung '%=' i 3)"},
        {"v[0] = *r;", "(Zuweisung '=' (Index v 0) (Aufloesung r))"},
        {"while i < 10 { i += 1; }", "(While (< i 10) (Block (Zuweisung '+=' i 1)))"},
        {"loop { break; continue }", "(Loop (Block (Break) (Continue)))"},
        {"for i in 0..n {}", "(For 'i' (Bereich 0 n) (Block))"},
        // A pattern takes each element apart at the start of the body.
        {"for (a, &b) in v { f(a) }",
         "(For '(Element)' v (Block (LetMuster (Tupelmuster (Bindung 'a') (Ausleihe (Bindung 'b'))) (Element)) "
         "(Anw wahr (Aufruf 'f' a))))"},
        {"return; return 1; return 2", "(Return) (Return 1) (Return 2)"},
        {"f(); x", "(Anw (Aufruf 'f')) (Anw wahr x)"},
        {"{ let a = 1; }", "(Anw wahr (Block (Let 'a' 1)))"},
        {"match x { _ => {} };", "(Anw (Match x (Block '_') (Block)))"},
        {"if a { } else if b { } else { }", "(Anw wahr (If a (Block) (If b (Block) (Block))))"},
    };
    // The source becomes the whole body of main, so several statements can be checked in one case.
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, anweisungen(f.quelle));
}

// A statement that begins with `if`, `match` or a block ends with its closing
// brace; what follows is the next statement.
TEST(konstruktAmAnweisungsanfangEndetMitDerKlammer) {
    const Fall faelle[] = {
        {"if a > b { x; }\n*r = 5;",
         "(Anw wahr (If (> a b) (Block (Anw x)))) (Zuweisung '=' (Aufloesung r) 5)"},
        {"if a { 1 } else { 2 }\n-x",
         "(Anw wahr (If a (Block (Anw wahr 1)) (Block (Anw wahr 2)))) (Anw wahr (Einstellig '-' x))"},
        {"match n { _ => 1 }\n*r += 1;", "(Anw wahr (Match n (Block '_') 1)) (Zuweisung '+=' (Aufloesung r) 1)"},
        {"{ a }\n&x;", "(Anw wahr (Block (Anw wahr a))) (Anw (Ausleihe x))"},
        {"{ a }\n(b);", "(Anw wahr (Block (Anw wahr a))) (Anw b)"},
        {"if a { b } else { c };", "(Anw (If a (Block (Anw wahr b)) (Block (Anw wahr c))))"},
        {"let y = if a { 1 } else { 2 } * 3;",
         "(Let 'y' (* (If a (Block (Anw wahr 1)) (Block (Anw wahr 2))) 3))"},
        {"x = if a { 1 } else { 2 } - 1;",
         "(Zuweisung '=' x (- (If a (Block (Anw wahr 1)) (Block (Anw wahr 2))) 1))"},
        {"(if a { 1 } else { 2 }) * 3", "(Anw wahr (* (If a (Block (Anw wahr 1)) (Block (Anw wahr 2))) 3))"},
        {"return if a { 1 } else { 2 } + 1;",
         "(Return (+ (If a (Block (Anw wahr 1)) (Block (Anw wahr 2))) 1))"},
    };
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, anweisungen(f.quelle));
    // The if statement ends at its closing brace, so the = at column 24 starts a new statement and
    // has no value before it.
    PRUEFE_GLEICH("nichts setzt das if fort", "1:24 error: hier wird ein Wert erwartet, gefunden: `=`",
                  fehlerVon("fn main() { if a { b } = 5; }"));
}

TEST(knotenpositionen) {
    // A binary node takes its left operand's position, and a method call sits at its dot. An index
    // sits at its bracket, as and a field chain at their operand, and a call at its callee. A let
    // or an assignment sits at its first character.
    const Fall faelle[] = {
        {"  a + b * c;", "(Anw (+ a@1:14 (* b@1:18 c@1:22)@1:18)@1:14)@1:14"},
        {"x.f(y)[i];", "(Anw (Index (Methode 'f' x@1:12 y@1:16)@1:13 i@1:19)@1:18)@1:12"},
        {"p.x as i64;", "(Anw (as 'i64' (Feld 'x' p@1:12)@1:13)@1:13)@1:12"},
        {"f(1);", "(Anw (Aufruf 'f' 1@1:14)@1:12)@1:12"},
        {"&mut *r;", "(Anw (Ausleihe mut (Aufloesung r@1:18)@1:17)@1:12)@1:12"},
        {"1..=2;", "(Anw (Bereich wahr 1@1:12 2@1:16)@1:12)@1:12"},
        {"();", "(Anw (Block)@1:12)@1:12"},
        {"match n { _ => 1, 2 | 3 => 4 }",
         "(Anw wahr (Match n@1:18 (Block '_')@1:22 1@1:27 (| 2@1:30 3@1:34)@1:30 4@1:39)@1:12)@1:12"},
        {"P { x: 1 };", "(Anw (Struktur 'P' 1=x@1:19)@1:12)@1:12"},
        {"vec![x]; println!(\"\");", "(Anw (vec x@1:17)@1:12)@1:12 (Anw (Makro <>)@1:21)@1:21"},
        {"\n  let x = 1;", "(Let 'x' 1@2:11)@2:3"},
        {"\n  x[0] = 1;", "(Zuweisung '=' (Index x@2:3 0@2:5)@2:4 1@2:10)@2:3"},
        {"if a {} else if b {}", "(Anw wahr (If a@1:15 (Block)@1:17 (If b@1:28 (Block)@1:30)@1:25)@1:12)@1:12"},
        {"for i in v { break }", "(For 'i' v@1:21 (Block (Break)@1:25)@1:23)@1:12"},
    };
    // Passing true appends @line:column to every node.
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, anweisungen(f.quelle, true));
}

TEST(funktionenUndStrukturen) {
    Programm p = parsen(
        "use std::fmt; mod hilfe;\n"
        "fn f(mut a: i64, b: &mut Vec<i64>, c: &str, d: &mutter) -> i64 { a }\n"
        "struct P { x: f64, y: Vec<i64>, }\n"
        "struct Leer {}\n"
        "fn g() { 1 } fn g() { 2 }\n"
        "fn main() {}");
    const Funktion& f = p.funktionen.at("f");
    std::string r;
    for (const Parameter& q : f.parameter)
        r += q.name + ":" + typText(q.typ) + (q.mut ? " mut" : "") + (q.istVerweis ? " verweis" : "") +
             (q.istVeraenderlicherVerweis ? " veraenderlich" : "") + "|";
    PRUEFE_GLEICH("Parameter", "a:i64 mut|b:&mut Vec<i64> verweis veraenderlich|c:&str verweis|d:&mutter verweis|", r);
    PRUEFE_GLEICH("Rueckgabetyp", "i64", typText(f.rueckgabetyp));
    PRUEFE_GLEICH("Rumpf", "(Block (Anw wahr a))", baum(f.rumpf));
    const Struktur& s = p.strukturen.at("P");
    PRUEFE_GLEICH("Felder mit Typen", "x:f64,y:Vec<i64>",
                  s.felder.at(0).name + ":" + typText(s.felder.at(0).typ) + "," + s.felder.at(1).name + ":" +
                      typText(s.felder.at(1).typ));
    PRUEFE("leere Struktur", p.strukturen.at("Leer").felder.empty());
    // When a function name appears twice, the later definition replaces the earlier one.
    PRUEFE_GLEICH("die zweite gleichnamige Funktion gilt", "(Block (Anw wahr 2))", baum(p.funktionen.at("g").rumpf));
    // Exactly three functions and two structs show that the repeated g adds no extra entry.
    PRUEFE("nur f, g, main", p.funktionen.size() == 3 && p.strukturen.size() == 2);
    PRUEFE("Parameter mit Komma am Ende", parsen("fn h(a: i64,) {}").funktionen.at("h").parameter.size() == 1);
    // A source holding nothing but a comment parses without error to an empty program.
    PRUEFE("leeres Programm", parsen("// nur ein Kommentar\n").funktionen.empty());
}

TEST(syntaxfehler) {
    const Fall faelle[] = {
        {"fn main() { let x = ; }", "1:21 error: hier wird ein Wert erwartet, gefunden: `;`"},
        {"fn main() { let x = 1 +", "1:24 error: hier wird ein Wert erwartet, gefunden: `Dateiende`"},
        {"fn main() { let x; }", "1:18 error: hier fehlt `=`, gefunden: `;`"},
        {"fn main() { let (a, b = c; }", "1:23 error: hier fehlt `)`, gefunden: `=`"},
        {"fn main() { t.0u8 }", "1:15 error: nach `.` steht ein Feldname oder eine Position wie `.0`"},
        {"fn main() { x.1e3 }", "1:15 error: nach `.` steht ein Feldname oder eine Position wie `.0`"},
        {"fn main() { (a, b c) }", "1:19 error: hier fehlt `)`, gefunden: `c`"},
        {"fn main() { a..b..c }", "1:17 error: hier wird ein Wert erwartet, gefunden: `..`"},
        {"fn main() { let r = a == b..c..d; }", "1:30 error: hier fehlt `;`, gefunden: `..`"},
        {"fn main() { let r = a == b..c == d..e..f; }", "1:38 error: hier fehlt `;`, gefunden: `..`"},
        {"fn main() { ..5 }", "1:13 error: hier wird ein Wert erwartet, gefunden: `..`"},
        {"fn main() { &&x }", "1:13 error: hier wird ein Wert erwartet, gefunden: `&&`"},
        {"fn main() { Vec::<i64 ::new() }", "1:28 error: hier fehlt `>`, gefunden: `(`"},
        {"fn main() { P { x y } }", "1:19 error: hier fehlt `}`, gefunden: `y`"},
        {"fn main() { println!(x); }", "1:22 error: das erste Argument von println! ist eine Zeichenkette in Anführungszeichen"},
        {"fn main() { print!('x'); }", "1:20 error: das erste Argument von print! ist eine Zeichenkette in Anführungszeichen"},
        {"fn main() { println!(\"a\" x); }", "1:26 error: hier fehlt `)`, gefunden: `x`"},
        {"fn main() { print!(); }", "1:20 error: `print!` braucht eine Vorlage, etwa `print!(\"{}\", x)`"},
        {"fn main() { eprint!(); }", "1:21 error: `eprint!` braucht eine Vorlage, etwa `eprint!(\"{}\", x)`"},
        {"fn main() { let s = format!(); }", "1:29 error: `format!` braucht eine Vorlage, etwa `format!(\"{}\", x)`"},
        {"fn main() { println!(\"{}\", x = 1, 2); }", "1:35 error: nach benannten Argumenten (`name = wert`) stehen keine Werte ohne Namen mehr"},
        {"fn main() { assert_eq!(1); }", "1:25 error: hier fehlt `,`, gefunden: `)`"},
        {"fn main() { assert!(); }", "1:21 error: `assert!` braucht eine Bedingung"},
        {"fn main() { println!(\"{:.}\", 1); }", "1:26 error: nach `.` steht im Platzhalter die Zahl der Stellen, etwa `{:.2}`"},
        {"fn main() { println!(\"{:x?\", 1); }", "1:27 error: die Vorlage endet mitten im Platzhalter -- es fehlt `}` (ein `{` als Text schreibt man `{{`)"},
        {"fn main() { println!(\"{:?}\", 1, x = 2); }", "1:37 error: das benannte Argument `x` wird in der Vorlage nie benutzt"},
        {"fn main() { vec!{1} }", "1:17 error: hier fehlt `(`, gefunden: `{`"},
        {"fn main() { panic!(\"a\".len()) }", "1:23 error: hier fehlt `)`, gefunden: `.`"},
        {"fn main() { let x = f(1)(2); }", "1:25 error: hier fehlt `;`, gefunden: `(`"},
        {"fn main() { x = 5 }", "1:19 error: hier fehlt `;`, gefunden: `}`"},
        {"fn main() { loop { break; }; }", "1:28 error: hier wird ein Wert erwartet, gefunden: `;`"},
        {"fn main() { for i 0..n {} }", "1:19 error: hier fehlt `in`"},
        {"fn main() { for (a, b in v {} }", "1:23 error: hier fehlt `)`, gefunden: `in`"},
        {"fn main() { match x { y if y > 0 1 } }", "1:34 error: hier fehlt `=>`"},
        {"fn main() { match x { Some(y => 1 } }", "1:30 error: hier fehlt `)`, gefunden: `=>`"},
        {"fn main() { match x { + => 1 } }", "1:23 error: hier wird ein Muster erwartet, gefunden: `+`"},
        {"fn main() { let t = &s[..=]; }", "1:27 error[E0586]: `..=` braucht ein Ende -- bis zum Ende geht es mit `..` ohne `=`"},
        {"fn main() { let t = &s[1..=]; }", "1:28 error[E0586]: `..=` braucht ein Ende -- bis zum Ende geht es mit `..` ohne `=`"},
        {"fn main() { let t = &s[1.. 2..]; }", "1:29 error: hier fehlt `]`, gefunden: `..`"},
        {"fn main() { dbg!(); }", "1:18 error: `dbg!` braucht hier einen Wert, etwa `dbg!(x)`"},
        {"fn main() { write!(s); }", "1:21 error: `write!` braucht eine Vorlage, etwa `write!(s, \"{}\", x)`"},
        {"fn main() { writeln!(); }", "1:22 error: `writeln!` braucht ein Ziel, etwa `writeln!(s, \"{}\", x)`"},
        {"fn main() { match x { 1 2 } }", "1:25 error: hier fehlt `=>`"},
        {"fn main() { match x { 1 | 2 3 } }", "1:29 error: hier fehlt `=>`"},
        {"fn main() { match x { 1; } }", "1:24 error: hier fehlt `=>`"},
        {"fn main() { match x { 1", "1:24 error: hier fehlt `=>`"},
        {"fn main() { if let Some(x) y {} }", "1:28 error: hier fehlt `=`, gefunden: `y`"},
        {"fn main() { while let Some(x) {} }", "1:31 error: hier fehlt `=`, gefunden: `{`"},
        {"fn main() { fn g() {} }", "1:13 error: `fn` und `struct` stehen ganz außen, nicht in einem Block"},
        {"fn main() { struct S {} }", "1:13 error: `fn` und `struct` stehen ganz außen, nicht in einem Block"},
        {"fn main() { a <<= b; }", "1:15 error: hier wird ein Wert erwartet, gefunden: `<<=`"},
        {"fn main() { let x = 5 \"a\nb\"; }", "1:23 error: hier fehlt `;`, gefunden: `a\nb`"},
        {"fn main() {", "1:12 error: hier fehlt `}`, gefunden: `Dateiende`"},
        {"impl P { let x = 1; }", "1:10 error: in einem `impl` stehen nur Funktionen, gefunden: `let`"},
        {"impl P for Q {}", "1:8 error: `impl ... for` (Traits) kennt dieser Deuter nicht -- Methoden stehen in `impl P { .. }`"},
        {"impl P { fn f(&mut x) {} }", "1:20 error: hier wird `self` erwartet"},
        {"impl P { fn f(a: i64, self) {} }", "1:23 error: `self` steht nur als erster Parameter"},
        {"pub fn f() {}", "1:1 error: hier wird `fn` oder `struct` erwartet, gefunden: `pub`"},
        {"enum E { A(i64 }", "1:16 error: hier fehlt `)`, gefunden: `}`"},
        {"enum E { A, A }", "1:13 error[E0428]: die Variante `A` steht zweimal in `E`"},
        {"fn main() {}\n}", "2:1 error: hier wird `fn` oder `struct` erwartet, gefunden: `}`"},
        {"#[derive(Debug) struct P {}", "1:17 error: hier fehlt `]`, gefunden: `struct`"},
        {"fn f<T>(x: T) {}", "1:6 error: Typparameter (Generics) kennt dieser Deuter nicht -- nur Lebensdauern wie `'a`"},
        {"mod a { fn f() {} }", "1:20 error: hier fehlt `;`, gefunden: `Dateiende`"},
        {"fn 1() {}", "1:4 error: hier wird ein Name erwartet"},
        {"fn f(&self) {}", "1:6 error: `self` gibt es nur als erster Parameter einer Methode in einem `impl`"},
        {"fn f(self) {}", "1:6 error: `self` gibt es nur als erster Parameter einer Methode in einem `impl`"},
        {"fn f(mut 1: i64) {}", "1:10 error: hier wird ein Name erwartet"},
        {"fn f(a: (i64 i64)) {}", "1:14 error: hier fehlt `)`, gefunden: `i64`"},
        {"fn f(a: &[i64; ]) {}", "1:16 error: hier wird ein Name erwartet"},
        {"fn f() -> Vec<i64 {}", "1:19 error: hier fehlt `>`, gefunden: `{`"},
        {"fn f() i64 {}", "1:8 error: hier fehlt `{`, gefunden: `i64`"},
        {"struct P(i64)", "1:14 error: hier fehlt `;`, gefunden: `Dateiende`"},
        {"struct P;", "1:9 error: hier fehlt `{`, gefunden: `;`"},
        {"struct P { pub x: i64 }", "1:16 error: hier fehlt `:`, gefunden: `x`"},
        {"struct P { 1: i64 }", "1:12 error: hier wird ein Name erwartet"},
        {"struct P { x: i64 y: i64 }", "1:19 error: hier fehlt `}`, gefunden: `y`"},
    };
    // Unlike the literal table, these messages are compared whole, position included.
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, fehlerVon(f.quelle));
}

TEST(lexfehlerGehtDemSyntaxfehlerVor) {
    PRUEFE_GLEICH("offene Zeichenkette weiter hinten", "3:10 error[E0765]: nicht beendete Zeichenkette",
                  fehlerVon("fn main() { let x = ; }\n\nfn f() { \"offen"));
    // "fn main() " is 10 characters and the braces take columns 11 to 1020, so the quote is at
    // 1021. The lexing error wins over the 256-level nesting limit as well.
    PRUEFE_GLEICH("auch nach zu tiefer Verschachtelung", "1:1021 error[E0765]: nicht beendete Zeichenkette",
                  fehlerVon("fn main() " + std::string(1010, '{') + "\"offen"));
}

TEST(verschachtelungsgrenze) {
    const std::string grenze = "error: zu tief verschachtelt -- höchstens 256 Ebenen";
    // verschachtelt("(", "1", ")", 2) gives "((1))". With empty middle and end, as in " + 1", the
    // pieces only repeat, and the left-associative chains they form still nest.
    auto verschachtelt = [](const std::string& vorn, const std::string& mitte, const std::string& hinten, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += vorn;
        s += mitte;
        for (int i = 0; i < n; ++i) s += hinten;
        return s;
    };
    struct Tief {
        const char* name;
        std::string quelle;
    };
    // Each construct is repeated 100000 times, far past the limit of 256, and must end in the
    // limit error rather than in running out of stack.
    const Tief tief[] = {
        {"Klammern", "fn main() { let x = " + verschachtelt("(", "1", ")", 100000) + "; }"},
        {"Bloecke", "fn main() " + verschachtelt("{", "", "}", 100000)},
        {"Bloecke offen", "fn main() " + std::string(100000, '{')},
        {"Vorzeichen", "fn main() { let x = " + std::string(100000, '-') + "1; }"},
        {"Ausleihen", "fn main() { let x = " + verschachtelt("& ", "1", "", 100000) + "; }"},
        {"Summenkette", "fn main() { let x = 1" + verschachtelt(" + 1", "", "", 100000) + "; }"},
        {"Oderkette", "fn main() { let x = a" + verschachtelt(" || a", "", "", 100000) + "; }"},
        {"Methodenkette", "fn main() { let x = a" + verschachtelt(".b()", "", "", 100000) + "; }"},
        {"Indexkette", "fn main() { let x = a" + verschachtelt("[0]", "", "", 100000) + "; }"},
        {"Umwandlungskette", "fn main() { let x = a" + verschachtelt(" as i64", "", "", 100000) + "; }"},
        {"Musterkette", "fn main() { match a { 1" + verschachtelt(" | 1", "", "", 100000) + " => 1 } }"},
        {"else if", "fn main() { if a {}" + verschachtelt(" else if a {}", "", "", 100000) + " }"},
        {"Typ", "fn main() { let x: " + verschachtelt("Vec<", "i64", ">", 100000) + " = 1; }"},
        {"Aufrufe", "fn main() { " + verschachtelt("f(", "", ")", 100000) + "; }"},
        {"vec", "fn main() { " + verschachtelt("vec![", "", "]", 100000) + "; }"},
        {"Struktur", "fn main() { " + verschachtelt("P { x: ", "1", " }", 100000) + "; }"},
        {"match", "fn main() { " + verschachtelt("match a { _ => ", "1", " }", 100000) + " }"},
    };
    for (const Tief& t : tief) {
        std::string f = fehlerVon(t.quelle);
        // Everything up to the first blank is the position, which differs per construct, so only
        // the message after it is compared.
        PRUEFE_GLEICH(t.name, grenze, f.substr(f.find(' ') + 1));
    }
    // A long path in a type is read in a loop, not nested.
    PRUEFE_GLEICH("Pfadtyp", "kein Fehler", fehlerVon("fn f() -> a" + verschachtelt("::a", "", "", 100000) + " {}"));
    // Nesting of ordinary depth stays well within the limit.
    PRUEFE_GLEICH("200 Klammern", "kein Fehler",
                  fehlerVon("fn main() { let x = " + verschachtelt("(", "1", ")", 200) + "; }"));
    PRUEFE_GLEICH("200 Bloecke", "kein Fehler", fehlerVon("fn main() " + verschachtelt("{", "", "}", 200)));
    PRUEFE_GLEICH("200 Summanden", "kein Fehler",
                  fehlerVon("fn main() { let x = 1" + verschachtelt(" + 1", "", "", 200) + "; }"));
    // Many siblings are no nesting at all.
    PRUEFE_GLEICH("100000 Anweisungen", "kein Fehler",
                  fehlerVon("fn main() {" + verschachtelt("x += 1;", "", "", 100000) + "}"));
    // 10000 placeholders with 10000 arguments are siblings in a single macro, so they add no
    // depth.
    PRUEFE_GLEICH("10000 Argumente", "kein Fehler",
                  fehlerVon("fn main() { println!(\"" + verschachtelt("{}", "", "", 10000) + "\"" +
                            verschachtelt(", x", "", "", 10000) + "); }"));
}
