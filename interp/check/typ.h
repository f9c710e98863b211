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

struct Struktur;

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
    Bereich,    // a range `a..b`; argumente[0]: its bounds
    Iterator,   // what `iter()` and `into_iter()` give; argumente[0]: the item
    Struktur,   // struktur; argumente: its type arguments (none yet)
    Verweis,    // `&T` / `&mut T` (veraenderlich); argumente[0]: T
    Nie,        // `!`: return, break, continue, panic!
    Fehler,     // stands in after a reported error; agrees with everything
};

// The numeric kinds, signed before unsigned, narrow before wide.
enum class Zahlart : uint8_t { I8, I16, I32, I64, Isize, U8, U16, U32, U64, Usize, F32, F64, Keine };

enum class Variablenart : uint8_t { Allgemein, Ganz, Komma };

struct Typ {
    Typart art = Typart::Fehler;
    Zahlart zahl = Zahlart::Keine;
    bool veraenderlich = false;
    Variablenart variable = Variablenart::Allgemein;
    const Struktur* struktur = nullptr;
    std::vector<TypId> argumente;
};

// Width facts of a number kind (inline: the run time's arithmetic asks
// them on every step).
struct Ganzbreite {
    bool vorzeichen;
    int bits;
};
inline Ganzbreite breiteVon(Zahlart z) {
    switch (z) {
    case Zahlart::I8: return {true, 8};
    case Zahlart::I16: return {true, 16};
    case Zahlart::I32: return {true, 32};
    case Zahlart::U8: return {false, 8};
    case Zahlart::U16: return {false, 16};
    case Zahlart::U32: return {false, 32};
    case Zahlart::U64:
    case Zahlart::Usize: return {false, 64};
    case Zahlart::F32: return {true, 32};
    default: return {true, 64};
    }
}
inline bool istGanzart(Zahlart z) { return z <= Zahlart::Usize; }
inline bool istVorzeichenlos64(Zahlart z) { return z == Zahlart::U64 || z == Zahlart::Usize; }

// The range of an integer kind, looked up in one step. The run time holds
// u64 and usize as their bits in an int64_t: their largest reads as -1.
// Any other kind (floats, Keine) counts as i64.
struct Ganzgrenzen {
    int64_t kleinster, groesster;
    bool schmal;  // narrower than 64 bits
};
inline const Ganzgrenzen& grenzenVon(Zahlart z) {
    static constexpr Ganzgrenzen kGrenzen[] = {
        {-128, 127, true},           {-32768, 32767, true}, {INT32_MIN, INT32_MAX, true}, {INT64_MIN, INT64_MAX, false},
        {INT64_MIN, INT64_MAX, false}, {0, 255, true},      {0, 65535, true},             {0, UINT32_MAX, true},
        {0, -1, false},              {0, -1, false},        {INT64_MIN, INT64_MAX, false}, {INT64_MIN, INT64_MAX, false},
        {INT64_MIN, INT64_MAX, false},
    };
    return kGrenzen[size_t(z)];
}
inline int64_t kleinsterWert(Zahlart z) { return grenzenVon(z).kleinster; }
inline int64_t groessterWert(Zahlart z) { return grenzenVon(z).groesster; }

// A constant of a number type, named by its path (`i32::MAX`,
// `std::f64::consts::PI`): its type and value.
struct Zahlkonstante {
    Zahlart art = Zahlart::Keine;
    int64_t ganz = 0;     // integers
    double komma = 0.0;  // floats
};
bool zahlkonstanteSuchen(const std::string& pfad, Zahlkonstante& k);
// The Rust name of a numeric kind (`u8`); Keine for any other text.
const char* zahlartName(Zahlart z);
Zahlart zahlartVon(const std::string& name);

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
    TypId mitElement(Typart art, TypId element);  // Vec, Option, Bereich, Iterator

private:
    using Schluessel = std::tuple<Typart, Zahlart, bool, const Struktur*, std::vector<TypId>>;
    std::vector<Typ> typen_;
    std::map<Schluessel, TypId> interniert_;
    TypId einheit_, bool_, char_, string_, str_, nie_, fehler_;
};

// The type as Rust shows it in messages, with unbound inference variables
// as rustc shows them (`{integer}`, `{float}`, `_`). Bound variables are not
// followed: the unifier resolves a type before it is shown.
std::string typAnzeigen(const Typtabelle& t, TypId id);
