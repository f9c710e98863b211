// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typ.h"

#include "front/knoten.h"

namespace {

const struct {
    const char* name;
    Zahlart art;
    Ganzbreite breite;
} kZahlarten[] = {
    {"i8", Zahlart::I8, {true, 8}},       {"i16", Zahlart::I16, {true, 16}},    {"i32", Zahlart::I32, {true, 32}},
    {"i64", Zahlart::I64, {true, 64}},    {"isize", Zahlart::Isize, {true, 64}}, {"u8", Zahlart::U8, {false, 8}},
    {"u16", Zahlart::U16, {false, 16}},   {"u32", Zahlart::U32, {false, 32}},   {"u64", Zahlart::U64, {false, 64}},
    {"usize", Zahlart::Usize, {false, 64}}, {"f32", Zahlart::F32, {true, 32}},  {"f64", Zahlart::F64, {true, 64}},
};

}  // namespace

Ganzbreite breiteVon(Zahlart z) { return z < Zahlart::Keine ? kZahlarten[size_t(z)].breite : Ganzbreite{true, 64}; }

const char* zahlartName(Zahlart z) { return z < Zahlart::Keine ? kZahlarten[size_t(z)].name : "?"; }

Zahlart zahlartVon(const std::string& name) {
    for (const auto& e : kZahlarten)
        if (name == e.name) return e.art;
    return Zahlart::Keine;
}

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
    Schluessel s{t.art, t.zahl, t.veraenderlich, t.struktur, t.argumente};
    auto it = interniert_.find(s);
    if (it != interniert_.end()) return it->second;
    typen_.push_back(t);
    const TypId id = TypId(typen_.size() - 1);
    interniert_.emplace(std::move(s), id);
    return id;
}

TypId Typtabelle::neueVariable(Variablenart art) {
    Typ t;
    t.art = Typart::Variable;
    t.variable = art;
    typen_.push_back(t);
    return TypId(typen_.size() - 1);
}

TypId Typtabelle::zahl(Zahlart z) {
    Typ t;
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

std::string typAnzeigen(const Typtabelle& tabelle, TypId id) {
    const Typ& t = tabelle[id];
    auto arg = [&](size_t i) { return i < t.argumente.size() ? typAnzeigen(tabelle, t.argumente[i]) : "_"; };
    switch (t.art) {
    case Typart::Variable:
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
    case Typart::Bereich: return "Range<" + arg(0) + ">";
    case Typart::Iterator: return "Iter<" + arg(0) + ">";
    case Typart::Struktur: return t.struktur ? t.struktur->name : "?";
    case Typart::Verweis: return (t.veraenderlich ? "&mut " : "&") + arg(0);
    case Typart::Nie: return "!";
    case Typart::Fehler: return "{Fehler}";
    }
    return "?";
}
