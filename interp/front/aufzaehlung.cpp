// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `enum` items: unit, tuple and struct variants.
#include "front/parser.h"

#include "front/fehler.h"

// Starts on the `enum` keyword, whose position the item keeps. Variants are separated by commas,
// and a variant with no comma after it must be the last, so a trailing comma is allowed.
Aufzaehlung Parser::aufzaehlungLesen() {
    Aufzaehlung a;
    a.zeile = akt_.zeile;
    a.spalte = akt_.spalte;
    weiter();
    a.name = erwarteName();
    erwarte("{");
    while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
        Variante v;
        v.zeile = akt_.zeile;
        v.spalte = akt_.spalte;
        v.name = erwarteName();
        // Without `(` or `{` after its name the variant stays a unit variant.
        if (nimm("(")) {
            v.form = Variante::Form::Tupel;
            while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
                v.typen.push_back(typLesen());
                if (!nimm(",")) break;
            }
            erwarte(")");
        } else if (istSymbol("{")) {
            v.form = Variante::Form::Struktur;
            v.felder = felderLesen();
        }
        // A repeated name throws E0428 at its second occurrence, before that variant is stored.
        for (const Variante& frueher : a.varianten)
            if (frueher.name == v.name)
                fehler(v.zeile, v.spalte, "error[E0428]: die Variante `" + v.name + "` steht zweimal in `" + a.name + "`");
        a.varianten.push_back(std::move(v));
        if (!nimm(",")) break;
    }
    erwarte("}");
    return a;
}
