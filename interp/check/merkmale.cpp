// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/merkmale.h"

#include "front/knoten.h"

bool hatMerkmal(const Typtabelle& tabelle, TypId id, Merkmal m) {
    const Typ& t = tabelle[id];
    auto element = [&](Merkmal n) { return t.argumente.empty() || hatMerkmal(tabelle, t.argumente[0], n); };
    switch (t.art) {
    case Typart::Kommazahl: return m != Merkmal::Ord;  // NaN has no place in an order
    case Typart::Ganzzahl:
    case Typart::Bool:
    case Typart::Char:
    case Typart::Nie:
    case Typart::Fehler:
        return true;
    // An unbound variable stands for a type not known yet: nothing to object
    // to, but a float literal's stays a float.
    case Typart::Variable: return !(t.variable == Variablenart::Komma && m == Merkmal::Ord);
    case Typart::Einheit: return m != Merkmal::Display;
    case Typart::Str: return m != Merkmal::Copy && m != Merkmal::Clone;
    case Typart::String: return m != Merkmal::Copy;
    case Typart::Vec:
        if (m == Merkmal::Copy || m == Merkmal::Display) return false;
        return element(m);
    case Typart::Option: return m != Merkmal::Display && element(m);
    case Typart::Result:
        return m != Merkmal::Display && hatMerkmal(tabelle, t.argumente[0], m) &&
               (t.argumente.size() < 2 || hatMerkmal(tabelle, t.argumente[1], m));
    case Typart::Eingabestrom:
    case Typart::Ausgabestrom: return m == Merkmal::Debug;
    case Typart::Bereich: return (m == Merkmal::Clone || m == Merkmal::Debug || m == Merkmal::PartialEq) && element(m);
    case Typart::Iterator: return m == Merkmal::Clone || m == Merkmal::Debug;
    case Typart::Tupel:
        for (TypId a : t.argumente)
            if (!hatMerkmal(tabelle, a, m)) return false;
        return m != Merkmal::Display;
    case Typart::ParseIntError:
    case Typart::ParseFloatError: return m != Merkmal::Copy && m != Merkmal::PartialOrd && m != Merkmal::Ord;
    case Typart::EinAusFehler: return m == Merkmal::Debug || m == Merkmal::Display;
    case Typart::Array: return m != Merkmal::Display && element(m);
    case Typart::Slice: return m != Merkmal::Display && m != Merkmal::Copy && m != Merkmal::Clone && element(m);
    // The program's own types: exactly what `#[derive(..)]` names (the
    // derive check demands it of their parts); Display never derives.
    case Typart::Struktur: return t.struktur && t.struktur->leitetAb(merkmalName(m));
    case Typart::Aufzaehlung: return t.aufzaehlung && t.aufzaehlung->leitetAb(merkmalName(m));
    case Typart::Verweis:
        // `&T` is Copy and Clone whatever T is; `&mut T` neither. The
        // formatting and comparison traits look through the reference.
        if (m == Merkmal::Copy || m == Merkmal::Clone) return !t.veraenderlich;
        return element(m);
    }
    return false;
}

const char* merkmalName(Merkmal m) {
    switch (m) {
    case Merkmal::Copy: return "Copy";
    case Merkmal::Clone: return "Clone";
    case Merkmal::Display: return "std::fmt::Display";
    case Merkmal::Debug: return "Debug";
    case Merkmal::PartialEq: return "PartialEq";
    case Merkmal::PartialOrd: return "PartialOrd";
    case Merkmal::Ord: return "Ord";
    }
    return "?";
}
