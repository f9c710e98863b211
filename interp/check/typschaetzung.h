// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the ownership checks need to know of types: which values are copied
// and which moved, which are references (and whether `&mut`), the element
// type of a vector and the type of a field. Types are their Rust texts
// (`Vec<String>`, `&mut Punkt`); "" stands for a type not known here, which
// is treated as copyable so that an unknown type never causes a move error.
// Where the type checker's table is given, its types are used; the estimate
// from literals, annotations and signatures serves runs without it.
#pragma once

#include <functional>
#include <string>

#include "front/knoten.h"

struct Typen;

namespace pruefung {

class Typschaetzung {
public:
    Typschaetzung(const Programm& programm, const Typen* typen) : programm_(programm), typen_(typen) {}

    bool istKopierbar(const std::string& typ) const;
    // Whether a value of this type may carry loans (a reference, or a type
    // built from one, or a type not known).
    static bool kannVerweisTragen(const std::string& typ);
    static bool istVerweis(const std::string& typ) { return !typ.empty() && typ[0] == '&'; }
    static bool istVeraenderlicherVerweis(const std::string& typ) { return typ.compare(0, 5, "&mut ") == 0; }
    // `&T` and `&mut T` to `T`; anything else unchanged.
    static std::string ziel(const std::string& typ);
    // `Vec<T>` to `T`; "" when not a vector.
    static std::string element(const std::string& typ);

    std::string feld(const std::string& struktur, const std::string& feld) const;
    std::string rueckgabe(const std::string& funktion) const;
    static std::string parameter(const Parameter& p) { return typText(p.typ); }
    // A parameter's type; the type a `let` or a `for` binds ("" not known).
    std::string parametertyp(const Parameter& p) const;
    std::string gebunden(const Knoten& letOderFor) const;
    static std::string rueckgabe(const Funktion& f) { return f.rueckgabetyp.zeile ? typText(f.rueckgabetyp) : ""; }

    // The type of an expression; `variable` gives the type of a name in scope.
    std::string ausdruck(const Knoten& k, const std::function<std::string(const std::string&)>& variable) const;

private:
    // The checker's type of a node, "" where there is none.
    std::string ausTabelle(const Knoten& k) const;

    const Programm& programm_;
    const Typen* typen_;
};

}  // namespace pruefung
