// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typ.h"

#include <cmath>

#include "front/knoten.h"

// Splits a path such as `std::f64::consts::PI` into a type and a constant name. The type is the
// first segment, or the second after `std::` (here the search from 5 finds `::` at 8, giving
// `f64`). The name is the last segment (`PI`). A path without `::`, or one whose type is no number
// type, yields false.
bool zahlkonstanteSuchen(const std::string& pfad, Zahlkonstante& k) {
    const size_t p = pfad.find("::");
    if (p == std::string::npos) return false;
    const bool std = pfad.compare(0, 5, "std::") == 0;
    const std::string typ = std ? pfad.substr(5, pfad.find("::", 5) - 5) : pfad.substr(0, p);
    const std::string name = pfad.substr(pfad.rfind("::") + 2);
    k.art = zahlartVon(typ);
    if (k.art == Zahlart::Keine) return false;
    // Integer types offer only MAX and MIN, taken from the type's extreme values.
    if (istGanzart(k.art)) {
        if (name != "MAX" && name != "MIN") return false;
        k.ganz = name == "MAX" ? groessterWert(k.art) : kleinsterWert(k.art);
        return true;
    }
    const bool f32 = k.art == Zahlart::F32;
    // The mathematical constants live in the module `consts` (`f64::consts::PI`),
    // the others on the type itself (`f64::MAX`).
    const bool imModul = pfad.find("::consts::") != std::string::npos;
    // The f32 column holds the f32 value widened to double, so `f32::consts::PI` yields the
    // rounded float rather than the f64 constant. `modul` marks the constants that must be reached
    // through `consts`.
    static const struct {
        const char* name;
        double f64, f32;
        bool modul;
    } kKomma[] = {
        {"MAX", 1.7976931348623157e308, 3.40282347e38, false},
        {"MIN", -1.7976931348623157e308, -3.40282347e38, false},
        {"MIN_POSITIVE", 2.2250738585072014e-308, 1.17549435e-38, false},
        {"EPSILON", 2.220446049250313e-16, 1.1920929e-7, false},
        {"INFINITY", HUGE_VAL, HUGE_VAL, false},
        {"NEG_INFINITY", -HUGE_VAL, -HUGE_VAL, false},
        {"NAN", NAN, NAN, false},
        {"PI", 3.14159265358979323846, double(3.14159265358979323846f), true},
        {"TAU", 6.28318530717958647692, double(6.28318530717958647692f), true},
        {"E", 2.71828182845904523536, double(2.71828182845904523536f), true},
        {"SQRT_2", 1.41421356237309504880, double(1.41421356237309504880f), true},
        {"LN_2", 0.693147180559945309417, double(0.693147180559945309417f), true},
        {"LN_10", 2.30258509299404568402, double(2.30258509299404568402f), true},
        {"FRAC_PI_2", 1.57079632679489661923, double(1.57079632679489661923f), true},
    };
    for (const auto& e : kKomma)
        if (name == e.name && e.modul == imModul) {
            k.komma = f32 ? e.f32 : e.f64;
            return true;
        }
    return false;
}


// Interns the simple types once and keeps their ids. `str_` is the `&str` reference, whose only
// argument is the bare `str`.
Typtabelle::Typtabelle() {
    auto einfach = [this](Typart art) {
        Typ t;
        t.art = art;
        return holen(t);
    };
    einheit_ = einfach(Typart::Einheit);
    bool_ = einfach(Typart::Bool);
    char_ = einfach(Typart::Char);
    string_ = einfach(Typart::String);
    nie_ = einfach(Typart::Nie);
    fehler_ = einfach(Typart::Fehler);
    Typ s;
    s.art = Typart::Str;
    str_ = verweis(holen(s), false);
}

TypId Typtabelle::holen(const Typ& t) {
    // The key holds every structural field, so asking twice for the same type, such as `Vec<i32>`,
    // returns the first id and adds no entry.
    Schluessel s{t.art, t.zahl, t.veraenderlich, t.struktur, t.argumente, t.aufzaehlung, t.laenge};
    auto it = interniert_.find(s);
    if (it != interniert_.end()) return it->second;
    typen_.push_back(t);
    const TypId id = TypId(typen_.size() - 1);
    interniert_.emplace(std::move(s), id);
    return id;
}

// Variables skip interning: each call appends a fresh id, even for the same kind, so two unknowns
// never share an id.
TypId Typtabelle::neueVariable(Variablenart art) {
    Typ t;
    t.art = Typart::Variable;
    t.variable = art;
    typen_.push_back(t);
    return TypId(typen_.size() - 1);
}

TypId Typtabelle::zahl(Zahlart z) {
    Typ t;
    // The number kind decides between an integer and a float type; the kind itself stays in `zahl`
    // and so in the key.
    t.art = istGanzart(z) ? Typart::Ganzzahl : Typart::Kommazahl;
    t.zahl = z;
    return holen(t);
}

TypId Typtabelle::verweis(TypId ziel, bool veraenderlich) {
    Typ t;
    t.art = Typart::Verweis;
    t.veraenderlich = veraenderlich;
    t.argumente.push_back(ziel);
    return holen(t);
}

TypId Typtabelle::mitElement(Typart art, TypId element) {
    Typ t;
    t.art = art;
    t.argumente.push_back(element);
    return holen(t);
}

TypId Typtabelle::ergebnis(TypId ok, TypId fehler) {
    Typ t;
    t.art = Typart::Result;
    t.argumente = {ok, fehler};
    return holen(t);
}

TypId Typtabelle::tupel(std::vector<TypId> elemente) {
    // An empty element list is the unit type, so `()` has a single id.
    if (elemente.empty()) return einheit_;
    Typ t;
    t.art = Typart::Tupel;
    t.argumente = std::move(elemente);
    return holen(t);
}

TypId Typtabelle::einfach(Typart art) {
    Typ t;
    t.art = art;
    return holen(t);
}

TypId Typtabelle::array(TypId element, int64_t laenge) {
    // The length is part of the key, so `[i32; 3]` and `[i32; 4]` get different ids.
    Typ t;
    t.art = Typart::Array;
    t.argumente.push_back(element);
    t.laenge = laenge;
    return holen(t);
}

std::string typAnzeigen(const Typtabelle& tabelle, TypId id) {
    const Typ& t = tabelle[id];
    // A missing argument prints as `_`, for example in a Result that carries only its ok type.
    auto arg = [&](size_t i) { return i < t.argumente.size() ? typAnzeigen(tabelle, t.argumente[i]) : "_"; };
    switch (t.art) {
    case Typart::Variable:
        // Unbound variables print as placeholders: `{integer}`, `{float}`, and otherwise `_`.
        return t.variable == Variablenart::Ganz ? "{integer}" : t.variable == Variablenart::Komma ? "{float}" : "_";
    case Typart::Ganzzahl:
    case Typart::Kommazahl: return zahlartName(t.zahl);
    case Typart::Bool: return "bool";
    case Typart::Char: return "char";
    case Typart::Einheit: return "()";
    case Typart::Str: return "str";
    case Typart::String: return "String";
    case Typart::Vec: return "Vec<" + arg(0) + ">";
    case Typart::Option: return "Option<" + arg(0) + ">";
    case Typart::Result: return "Result<" + arg(0) + ", " + arg(1) + ">";
    case Typart::Eingabestrom: return "Stdin";
    case Typart::Ausgabestrom: return "Stdout";
    case Typart::Bereich: return "Range<" + arg(0) + ">";
    case Typart::Iterator: return "Iter<" + arg(0) + ">";
    case Typart::Struktur: return t.struktur ? t.struktur->name : "?";
    case Typart::Verweis: return (t.veraenderlich ? "&mut " : "&") + arg(0);
    case Typart::Nie: return "!";
    case Typart::Fehler: return "{Fehler}";
    case Typart::Tupel: {
        std::string s = "(";
        for (size_t i = 0; i < t.argumente.size(); ++i) s += (i ? ", " : "") + arg(i);
        // A one-element tuple keeps a trailing comma, as in `(i32,)`, to tell it apart from a
        // parenthesized type.
        return s + (t.argumente.size() == 1 ? ",)" : ")");
    }
    case Typart::Aufzaehlung: return t.aufzaehlung ? t.aufzaehlung->name : "?";
    case Typart::ParseIntError: return "ParseIntError";
    case Typart::ParseFloatError: return "ParseFloatError";
    case Typart::EinAusFehler: return "std::io::Error";
    case Typart::Array: return "[" + arg(0) + "; " + std::to_string(t.laenge) + "]";
    case Typart::Slice: return "[" + arg(0) + "]";
    }
    // Reached only for a kind that no case covers.
    return "?";
}
