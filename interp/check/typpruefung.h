// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The static type check of a whole program, run before `main` starts, and
// its result: the type of every expression, which the later passes (the
// ownership check, the compiler) read. The syntax tree stays as the parser
// made it; the types live beside it, keyed by node.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "check/typ.h"
#include "front/fehler.h"
#include "front/knoten.h"

struct Typen {
    Typtabelle tabelle;
    // The inferred type of every expression node, with no inference variable
    // left (integer literals default to i32, floats to f64). A `let` node maps
    // to the type of the name it binds, a `for` node to its loop variable's.
    std::unordered_map<const Knoten*, TypId> knoten;
    std::unordered_map<const Parameter*, TypId> parameter;
    std::unordered_map<const Funktion*, TypId> rueckgabe;
    // The variant a path names (a constructor call, a unit variant, a
    // variant's struct literal, a variant pattern): its name and, for an
    // enum of the program, its declaration (null for Some, None, Ok, Err).
    struct Variantenbezug {
        std::string name;
        const Variante* variante;
    };
    std::unordered_map<const Knoten*, Variantenbezug> varianten;
    // The method of the program (from an `impl`) each method call runs;
    // calls of built-in methods are not in it.
    std::unordered_map<const Knoten*, const Funktion*> methoden;
    // Deny-by-default lints (no error code): the driver raises the first one
    // only after the ownership check found nothing, as rustc does.
    std::vector<Fehler> lints;

    // The node's type; the error type for a node that has none.
    TypId von(const Knoten& k) const;
    bool istCopy(TypId t) const;
    // The method of the program a method call node runs, or null.
    const Funktion* methodeVon(const Knoten& k) const {
        auto it = methoden.find(&k);
        return it == methoden.end() ? nullptr : it->second;
    }
    bool istVerweis(TypId t) const { return tabelle[t].art == Typart::Verweis; }
    bool istVeraenderlicherVerweis(TypId t) const { return istVerweis(t) && tabelle[t].veraenderlich; }
    std::string anzeigen(TypId t) const { return typAnzeigen(tabelle, t); }
};

// Checks every function in source order and raises the first type error
// rustc would report (as a Fehler); collects the lints into the result.
void typenPruefen(const Programm& programm, Typen& typen);
