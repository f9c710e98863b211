// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The types of the checked language and the table that owns them. A type is
// a small record named by its index (TypId) in one Typtabelle; types without
// inference variables are interned, so two equal ground types have one id.
// Inference variables (of any type, of an integer or of a float literal)
// live in the same table and are bound by the unifier.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "front/zahlarten.h"

struct Struktur;
struct Aufzaehlung;

using TypId = int32_t;

enum class Typart : uint8_t {
    Variable,   // inference variable, see Variablenart
    Ganzzahl,   // i8 .. usize (zahl)
    Kommazahl,  // f32, f64 (zahl)
    Bool,
    Char,
    Einheit,    // ()
    Str,        // str: only behind a reference, `&str`
    String,
    Vec,        // argumente[0]: element
    Option,     // argumente[0]: the value inside
    Result,     // argumente[0]: the Ok value, argumente[1]: the error
    Eingabestrom,  // std::io::Stdin
    Ausgabestrom,  // std::io::Stdout
    Bereich,    // a range `a..b`; argumente[0]: its bounds
    Iterator,   // what `iter()` and `into_iter()` give; argumente[0]: the item
    Struktur,   // struktur; argumente: its type arguments (none yet)
    Verweis,    // `&T` / `&mut T` (veraenderlich); argumente[0]: T
    Nie,        // `!`: return, break, continue, panic!
    Fehler,     // stands in after a reported error; agrees with everything
    Tupel,      // `(A, B)`; argumente: the elements (`()` is Einheit)
    Aufzaehlung,  // an enum of the program (aufzaehlung)
    ParseIntError,
    ParseFloatError,
    EinAusFehler,  // std::io::Error
    Array,      // `[T; N]`: argumente[0] the element, laenge N
    Slice,      // `[T]`: only behind a reference, `&[T]`; argumente[0] the element
};

// Vec, arrays and slices: elements in a row, indexed by `usize`.
inline bool istReihe(Typart a) { return a == Typart::Vec || a == Typart::Array || a == Typart::Slice; }

enum class Variablenart : uint8_t { Allgemein, Ganz, Komma };

struct Typ {
    Typart art = Typart::Fehler;
    Zahlart zahl = Zahlart::Keine;
    bool veraenderlich = false;
    Variablenart variable = Variablenart::Allgemein;
    const Struktur* struktur = nullptr;
    std::vector<TypId> argumente;
    const Aufzaehlung* aufzaehlung = nullptr;
    int64_t laenge = 0;  // Array: the number of elements
};

// A constant of a number type, named by its path (`i32::MAX`,
// `std::f64::consts::PI`): its type and value.
struct Zahlkonstante {
    Zahlart art = Zahlart::Keine;
    int64_t ganz = 0;     // integers
    double komma = 0.0;  // floats
};
bool zahlkonstanteSuchen(const std::string& pfad, Zahlkonstante& k);

class Typtabelle {
public:
    Typtabelle();

    // The interned ground type equal to `t`, made on first use.
    TypId holen(const Typ& t);
    TypId neueVariable(Variablenart art);
    const Typ& operator[](TypId id) const { return typen_[size_t(id)]; }
    size_t groesse() const { return typen_.size(); }

    // Frequent ground types.
    TypId zahl(Zahlart z);
    TypId einheit() const { return einheit_; }
    TypId boolTyp() const { return bool_; }
    TypId charTyp() const { return char_; }
    TypId string() const { return string_; }
    TypId str() const { return str_; }
    TypId nie() const { return nie_; }
    TypId fehler() const { return fehler_; }
    TypId usize() { return zahl(Zahlart::Usize); }
    TypId verweis(TypId ziel, bool veraenderlich);
    TypId mitElement(Typart art, TypId element);  // Vec, Option, Bereich, Iterator, Slice
    TypId ergebnis(TypId ok, TypId fehler);
    TypId tupel(std::vector<TypId> elemente);  // `()` for none
    TypId einfach(Typart art);                 // a type without parts
    TypId array(TypId element, int64_t laenge);

private:
    using Schluessel =
        std::tuple<Typart, Zahlart, bool, const Struktur*, std::vector<TypId>, const Aufzaehlung*, int64_t>;
    std::vector<Typ> typen_;
    std::map<Schluessel, TypId> interniert_;
    TypId einheit_, bool_, char_, string_, str_, nie_, fehler_;
};

// The type as Rust shows it in messages, with unbound inference variables
// as rustc shows them (`{integer}`, `{float}`, `_`). Bound variables are not
// followed: the unifier resolves a type before it is shown.
std::string typAnzeigen(const Typtabelle& t, TypId id);
