// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the ownership checks need to know of types, taken from the type
// checker's table: which values are copied and which moved, which are
// references (and whether `&mut`), a vector's element and a field's type.
// Places are typed step by step, so types travel here as their Rust texts
// (`Vec<String>`, `&mut Punkt`); "" stands for a type not known, which counts
// as copyable so that it never causes a move error.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "check/typ.h"
#include "front/knoten.h"

struct Typen;

namespace pruefung {

class Typauskunft {
public:
    Typauskunft(const Programm& programm, const Typen& typen) : programm_(programm), typen_(typen) {}

    // The checked type of an expression; of the name a `let` or `for` binds.
    std::string von(const Knoten& k) const;
    std::string parameter(const Parameter& p) const;
    // A field's type as declared; a tuple's element (`.0`).
    std::string feld(const std::string& struktur, const std::string& feld) const;
    // Patterns: whether a path in one names a variant, and the type of the
    // i-th part of the value a tuple or variant pattern takes apart.
    bool istVariante(const Knoten& muster) const;
    std::string teiltyp(const Knoten& muster, size_t i) const;

    // Whether values of the type are copied: the type table's Copy rule
    // for the type this text names.
    bool istKopierbar(const std::string& typ) const;
    // The method of the program a method call runs; null for a built-in one.
    const Funktion* methode(const Knoten& k) const;
    // Whether a value of this type may carry loans: a reference, a type
    // built from one, or a type not known.
    static bool kannVerweisTragen(const std::string& typ);
    static bool istVerweis(const std::string& typ) { return !typ.empty() && typ[0] == '&'; }
    static bool istVeraenderlicherVerweis(const std::string& typ) { return typ.compare(0, 5, "&mut ") == 0; }
    // `&T` and `&mut T` to `T`; anything else unchanged.
    static std::string ziel(const std::string& typ);
    // `Vec<T>`, `[T; N]` and `[T]` to `T`; "" for any other type.
    static std::string element(const std::string& typ);
    // `[T; N]`: indexing it names a place of its own, no `IndexMut` call.
    static bool istArray(const std::string& typ);

private:
    const Programm& programm_;
    const Typen& typen_;
    // The table's types by their texts, made on first use.
    mutable std::unordered_map<std::string, TypId> nachText_;
};

}  // namespace pruefung
