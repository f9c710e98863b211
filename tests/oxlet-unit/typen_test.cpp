// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The type table the checker leaves for the later passes: the inferred
// types of bindings (defaults, inference from later uses, references) and
// the Copy question the ownership check asks.
#include <string>

#include "check/typpruefung.h"
#include "front/fehler.h"
#include "front/lexer.h"
#include "front/parser.h"
#include "pruefung.h"

namespace {

// The types of every `let` in `main`, as "name:type" joined by blanks;
// the diagnostic ("Z:S message") when the check rejects the program.
std::string letTypen(const std::string& rumpf) {
    Programm p;
    Lexer lexer(rumpf);
    Parser parser(lexer);
    try {
        parser.programmLesen(p);
        Typen typen;
        typenPruefen(p, typen);
        std::string r;
        auto besuchen = [&](const Knoten& k, auto& selbst) -> void {
            if (k.art == Knotenart::Let || k.art == Knotenart::For)
                r += (r.empty() ? "" : " ") + k.text + ":" + typen.anzeigen(typen.von(k));
            for (const KnotenZeiger& kind : k.kinder) selbst(*kind, selbst);
        };
        besuchen(*p.funktionen.at("main").rumpf, besuchen);
        return r;
    } catch (const Fehler& f) {
        return std::to_string(f.zeile) + ":" + std::to_string(f.spalte) + " " + f.meldung;
    }
}

struct Fall {
    const char* quelle;
    const char* erwartet;
};

}  // namespace

TEST(inferenz) {
    const Fall faelle[] = {
        // Defaults, and literals that take the type a later use gives them.
        {"fn main() { let a = 1; let b = 2.5; let c = a; }", "a:i32 b:f64 c:i32"},
        {"fn main() { let a = 1; let b: u8 = a; }", "a:u8 b:u8"},
        {"fn main() { let v = vec![1, 2]; let i = 0; let x = v[i]; }", "v:Vec<i32> i:usize x:i32"},
        {"fn main() { let mut v = Vec::new(); v.push(2.0); }", "v:Vec<f64>"},
        {"fn main() { let v = vec![1u8]; let n = v.len(); }", "v:Vec<u8> n:usize"},
        {"fn f(x: i64) -> i64 { x } fn main() { let a = 3; let b = f(a); }", "a:i64 b:i64"},
        // Texts, references and what loops bind.
        {"fn main() { let s = \"x\"; let t = String::from(s); let r = &t; let m = &mut 5; }",
         "s:&str t:String r:&String m:&mut i32"},
        {"fn main() { let v = vec![\"a\"]; for x in &v {} for y in v {} for i in 0..3 {} }",
         "v:Vec<&str> x:&&str y:&str i:i32"},
        {"fn main() { let v = vec![1]; let s: i64 = v.iter().sum(); let c = 'c'; }", "v:Vec<i64> s:i64 c:char"},
        {"struct P { x: f64 } fn main() { let p = P { x: 1.0 }; let q = &p.x; }", "p:P q:&f64"},
        {"fn main() { let k = if true { 1 } else { return; }; let u = (); }", "k:i32 u:()"},
    };
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, letTypen(f.quelle));
}

TEST(kopierbar) {
    Programm p;
    const std::string quelle = "struct P { x: i64 } fn main() {}";
    Lexer lexer(quelle);
    Parser parser(lexer);
    parser.programmLesen(p);
    Typen typen;
    typenPruefen(p, typen);
    Typtabelle& t = typen.tabelle;
    Typ s;
    s.art = Typart::Struktur;
    s.struktur = &p.strukturen.at("P");
    const TypId vecI = t.mitElement(Typart::Vec, t.zahl(Zahlart::I32));
    PRUEFE("Zahlen, bool, char, &T sind Copy",
           typen.istCopy(t.zahl(Zahlart::U8)) && typen.istCopy(t.boolTyp()) && typen.istCopy(t.charTyp()) &&
               typen.istCopy(t.str()) && typen.istCopy(t.verweis(vecI, false)));
    PRUEFE("String, Vec, Strukturen, &mut T nicht",
           !typen.istCopy(t.string()) && !typen.istCopy(vecI) && !typen.istCopy(t.holen(s)) &&
               !typen.istCopy(t.verweis(t.zahl(Zahlart::I32), true)));
}
