// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax tree: one node class for every construct, plus the records for
// top-level functions and structs. Built once by the parser and never changed
// afterwards; the evaluator compiles it into a form of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "front/vorlage.h"

enum class Knotenart : int32_t {
    Ganzzahl = 0,
    Kommazahl = 1,
    Wahrheitswert = 2,
    // 3 is never created.
    Name = 4,
    Aufruf = 5,
    Methodenaufruf = 6,
    Index = 7,
    Feldzugriff = 8,
    Einstellig = 9,
    Zweistellig = 10,
    Ausleihe = 11,
    Aufloesung = 12,
    Block = 13,
    If = 14,
    Umwandlung = 15,
    VecMakro = 16,
    Bereich = 17,
    Match = 18,
    Strukturliteral = 19,
    Zeichenkette = 20,
    Let = 21,
    Zuweisung = 22,
    Ausdrucksanweisung = 23,
    While = 24,
    Loop = 25,
    For = 26,
    Break = 27,
    Continue = 28,
    Return = 29,
    Makro = 30,
    Tupel = 31,            // `(a, b)`, `(a,)`
    Bindung = 32,          // pattern: binds `text` (`x`, `mut x`, `ref x`); `x @ p`: kinder[0] is p
    Variantenmuster = 33,  // pattern: `None`, `Some(p)`, `Form::Kreis(r)`, `Form::Rechteck { b, .. }`
    Tupelmuster = 34,      // pattern `(p, q)`; `()` has no parts
    IfLet = 35,            // `if let P = e {..} else ..`: pattern, value, then, [else]
    WhileLet = 36,         // `while let P = e {..}`: pattern, value, body
    LetMuster = 37,        // `let P = e;`, `let P = e else {..};`: pattern, value, [else]
    Fragezeichen = 38,     // `e?`
    Waechter = 39,         // a match arm's pattern with its guard `P if c`: pattern, condition
    Arrayliteral = 40,     // `[a, b, c]`, or `[x; n]` (mitAnzahl); children as VecMakro's
};

// The operator of a Zweistellig, Einstellig or compound Zuweisung node.
// `Alternative` joins the alternatives of a match pattern (`1 | 2`).
enum class Operator : uint8_t {
    Keiner = 0,  // a plain `=`
    Plus,
    Minus,
    Mal,
    Durch,
    Rest,
    Gleich,
    Ungleich,
    Kleiner,
    KleinerGleich,
    Groesser,
    GroesserGleich,
    Und,
    Oder,
    Nicht,
    Alternative,
};

// What a Makro node does. Ausgabe writes to standard output (`print!`,
// `println!`), Fehlerausgabe to standard error (`eprint!`, `eprintln!`);
// Todo, Nichtimplementiert and Unerreichbar are the panics of `todo!`,
// `unimplemented!` and `unreachable!`.
enum class Makroart : uint8_t {
    Ausgabe,
    Panik,
    Assert,
    Fehlerausgabe,
    Format,
    AssertGleich,
    AssertUngleich,
    Todo,
    Nichtimplementiert,
    Unerreichbar,
    Dbg,  // `dbg!(x)`: x and its Debug form to standard error; gives x
    Schreiben,  // `write!(ziel, ...)`, `writeln!`: into a String or stdout; gives Ok(())
};

// A type as written: a name with its arguments (`i64`, `Vec<String>`), `()`
// (the name "()"; a tuple `(A, B)` is "()" with its elements as arguments),
// a reference `&T` / `&mut T` whose target is argumente[0] (the name is then
// empty), or an array `[T; N]` / slice `[T]` (the name "[]", the element
// argumente[0]).
struct Typausdruck {
    std::string name;
    bool verweis = false;
    bool veraenderlich = false;  // `&mut`
    std::vector<Typausdruck> argumente;
    std::string lebensdauer;  // a reference's lifetime as written (`'a`); empty: elided
    // An array's length: a number (laenge) or the name of a constant
    // (laengenname); both unset for a slice.
    int64_t laenge = -1;
    std::string laengenname;
    int32_t zeile = 0;  // where it begins; 0: no type was written
    int32_t spalte = 0;
};

// The type as Rust writes it, for messages: `&mut Vec<i64>`.
inline std::string typText(const Typausdruck& t) {
    if (t.verweis)
        return (t.veraenderlich ? "&mut " : "&") + (t.argumente.empty() ? std::string() : typText(t.argumente[0]));
    if (t.name == "()" && !t.argumente.empty()) {
        std::string s = "(";
        for (size_t i = 0; i < t.argumente.size(); ++i) s += (i ? ", " : "") + typText(t.argumente[i]);
        return s + (t.argumente.size() == 1 ? ",)" : ")");
    }
    if (t.name == "[]") {
        const std::string element = t.argumente.empty() ? std::string() : typText(t.argumente[0]);
        if (t.laenge < 0 && t.laengenname.empty()) return "[" + element + "]";
        return "[" + element + "; " + (t.laengenname.empty() ? std::to_string(t.laenge) : t.laengenname) + "]";
    }
    std::string s = t.name;
    if (!t.argumente.empty()) {
        s += '<';
        for (size_t i = 0; i < t.argumente.size(); ++i) {
            if (i) s += ", ";
            s += typText(t.argumente[i]);
        }
        s += '>';
    }
    return s;
}

struct Knoten;
using KnotenZeiger = std::shared_ptr<Knoten>;

struct Knoten {
    Knotenart art;
    int32_t zeile = 1;
    int32_t spalte = 1;
    int64_t zahl = 0;        // Ganzzahl
    double kommazahl = 0.0;  // Kommazahl
    bool wahr = false;            // Wahrheitswert: the literal's value
    bool ohneSemikolon = false;   // Ausdrucksanweisung: no `;`, so it gives the block's value
    bool einschliesslich = false;  // Bereich: `a..=b`
    // Bereich: `..b` / `a..` (`..` both); kinder holds only the bounds written.
    bool ohneAnfang = false;
    bool ohneEnde = false;
    bool mitAnzahl = false;       // VecMakro: `vec![x; n]`
    // The text as written: name, path, method, field, operator, cast type,
    // string literal, output template.
    std::string text;
    // A `let`'s type annotation; a struct literal field value's field name.
    std::string zusatz;
    // The type tree of a `let`'s annotation, of a cast's target or of the
    // type a method call is given with `::<T>` (`parse::<i64>()`); of a
    // path, the types given with `::<A, B>` (`None::<i32>`) as the arguments
    // of a nameless type. Null where none is written.
    std::shared_ptr<const Typausdruck> typangabe;
    bool mut = false;
    bool zeilenende = true;  // only meaningful on Makro: println! vs print!
    // Ganzzahl, Kommazahl, Zeichenkette: the type the literal itself fixes
    // (`5u8`: "u8", `b'a'`: "u8", `'a'`: "char"); empty when it fixes none.
    std::string literaltyp;
    // Makro: the format template; null for `println!()`-like calls without
    // one and for `assert!` without a message. On `assert!` `text` holds the
    // condition as written.
    std::shared_ptr<const Vorlage> vorlage;
    std::vector<KnotenZeiger> kinder;

    Operator op = Operator::Keiner;     // Zweistellig, Einstellig, Zuweisung
    Makroart makro = Makroart::Ausgabe;  // Makro
    bool wildcard = false;               // Block: it stands for the match pattern `_`
    // Variantenmuster: written with braces (`{ feld: p }`, each part's
    // zusatz its field name); mitRest: a `..` stands among the parts.
    bool mitFeldern = false;
    bool mitRest = false;
    bool verweisBindung = false;  // Bindung: `ref x` / `ref mut x` (mut tells which)

    Knoten(Knotenart a, int32_t z, int32_t s) : art(a), zeile(z), spalte(s) {}
};

// The one factory: every other field starts at its default.
inline KnotenZeiger neuerKnoten(Knotenart art, int32_t zeile, int32_t spalte) {
    return std::make_shared<Knoten>(art, zeile, spalte);
}

inline void kindAnhaengen(Knoten& eltern, KnotenZeiger kind) {
    eltern.kinder.push_back(std::move(kind));
}

struct Parameter {
    std::string name;
    bool mut = false;
    bool istVerweis = false;                 // the type is `&T` or `&mut T`
    bool istVeraenderlicherVerweis = false;  // the type is `&mut T`
    Typausdruck typ;
};

// How a method takes its receiver: `&self`, `&mut self` or `self`. Keiner:
// a free function or an associated function without receiver.
enum class Empfang : uint8_t { Keiner, Verweis, VeraenderlicherVerweis, Wert };

struct Funktion {
    // A function of an `impl` block is named by its path, `Punkt::new`.
    std::string name;
    std::vector<Parameter> parameter;
    Typausdruck rueckgabetyp;  // zeile 0: none written, `()`
    int32_t zeile = 0;         // of `fn`
    int32_t spalte = 0;
    KnotenZeiger rumpf;
    // The type of the `impl` block it stands in; empty for a free function.
    std::string selbsttyp;
    // A method's receiver, which is also its first parameter, named `self`.
    Empfang empfang = Empfang::Keiner;
    std::vector<std::string> lebensdauern;  // the lifetime parameters (`'a`) it declares
};

struct Feld {
    std::string name;
    Typausdruck typ;
};

// Whether a `#[derive(..)]` list names the trait.
inline bool nenntAbleitung(const std::vector<std::string>& ableitungen, const char* merkmal) {
    for (const std::string& a : ableitungen)
        if (a == merkmal) return true;
    return false;
}

struct Struktur {
    std::string name;
    std::vector<Feld> felder;  // in declaration order
    bool tupelform = false;    // `struct Meter(f64);`: fields named "0", "1", ...
    int32_t zeile = 0;         // of `struct`
    int32_t spalte = 0;
    std::vector<std::string> ableitungen;   // the traits its `#[derive(..)]` names, as written
    std::vector<std::string> lebensdauern;  // the lifetime parameters (`'a`) it declares
    bool leitetAb(const char* merkmal) const { return nenntAbleitung(ableitungen, merkmal); }
};

// A `const` item, at the top level or in a function's block (where it is
// an item all the same, named for the whole program).
struct Konstante {
    std::string name;
    Typausdruck typ;
    KnotenZeiger wert;
    // In a block: the statement that stands in its place there; null at the top level.
    const Knoten* anweisung = nullptr;
    int32_t zeile = 0;  // of `const`
    int32_t spalte = 0;
};

// One variant of an enum: a unit variant has no parts, a tuple variant
// its types, a struct variant its fields.
struct Variante {
    std::string name;
    enum class Form : uint8_t { Einheit, Tupel, Struktur } form = Form::Einheit;
    std::vector<Typausdruck> typen;  // Tupel
    std::vector<Feld> felder;        // Struktur
    int32_t zeile = 0;
    int32_t spalte = 0;
};

struct Aufzaehlung {
    std::string name;
    std::vector<Variante> varianten;  // in declaration order
    std::vector<std::string> ableitungen;  // `#[derive(Debug, Clone)]`: the traits named
    int32_t zeile = 0;                // of `enum`
    int32_t spalte = 0;
    bool leitetAb(const char* merkmal) const { return nenntAbleitung(ableitungen, merkmal); }
};

// The program's top-level items. A later definition with the same name
// replaces the earlier one.
struct Programm {
    std::map<std::string, Konstante> konstanten;
    std::map<std::string, Funktion> funktionen;
    std::map<std::string, Struktur> strukturen;
    // Every path a `use` brings in, groups spelled out: `use std::io::{self,
    // Write};` gives "std::io" and "std::io::Write".
    std::vector<std::string> importe;
    std::map<std::string, Aufzaehlung> aufzaehlungen;
    // The type of every `impl` block, as written, in source order.
    std::vector<Typausdruck> impls;
};

// The function `name` of the `impl` blocks of type `typ` (a method or an
// associated function); null when there is none.
inline const Funktion* verbundeneFunktion(const Programm& p, const std::string& typ, const std::string& name) {
    auto it = p.funktionen.find(typ + "::" + name);
    return it == p.funktionen.end() ? nullptr : &it->second;
}
