// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Method calls of the program's own `impl` blocks: found by the receiver's
// type (after auto-deref), the receiver auto-borrowed as `&self` / `&mut
// self` wants it; an associated function called as a method is E0599, a
// wrong argument count E0061. Whether the borrow or move of the receiver is
// allowed is the ownership check's part.
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

// The name of a type that `impl` blocks can stand on; empty for the built-in ones.
std::string eigenerTypname(const Typ& t) {
    if (t.art == Typart::Struktur && t.struktur) return t.struktur->name;
    if (t.art == Typart::Aufzaehlung && t.aufzaehlung) return t.aufzaehlung->name;
    return std::string();
}

}  // namespace

bool Pruefer::eigeneMethode(const Knoten& k, TypId basis, TypId& ergebnis) {
    const std::string typname = eigenerTypname(tabelle_[basis]);
    if (typname.empty()) return false;
    const Funktion* f = verbundeneFunktion(programm_, typname, k.text);
    if (!f) return false;
    if (f->empfang == Empfang::Keiner)
        typfehler::melden(k, "E0599",
                          "`" + k.text + "` ist keine Methode, sondern eine Funktion ohne `self` -- rufe sie als `" +
                              typname + "::" + k.text + "(..)` auf");
    typen_.methoden[&k] = f;
    // The receiver was typed by the caller; the parameters after `self` take
    // the arguments.
    std::vector<TypId> parameter;
    for (size_t i = 1; i < f->parameter.size(); ++i) parameter.push_back(typen_.parameter.at(&f->parameter[i]));
    argumentePruefen(k, parameter, 1, true);
    ergebnis = typen_.rueckgabe.at(f);
    return true;
}
