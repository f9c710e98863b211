// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arrays and slices: the literal `[a, b]` / `[x; n]` with its length known
// before the run (E0435 for a variable), and the slice `v[a..b]` of a Vec,
// array or slice, which stands only behind a reference (`&v[a..b]`).
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

int64_t Pruefer::arraylaenge(const Knoten& n) {
    if (n.art == Knotenart::Ganzzahl) {
        ausdruck(n, tabelle_.usize());
        return n.zahl;
    }
    if (n.art == Knotenart::Name && suchen(n.text))
        typfehler::melden(n, "E0435",
                          "`" + n.text + "` ist eine Variable, die Länge eines Arrays steht aber schon vor dem Lauf "
                          "fest -- nimm eine Konstante (`const N: usize = 4;`) oder einen `Vec`");
    const TypId t = ausdruck(n, tabelle_.usize());
    angleichen(tabelle_.usize(), t, n);
    int64_t wert = 0;
    if (n.art == Knotenart::Name && konstantenwert(n.text, wert)) return wert;
    typfehler::melden(n, "E0435", "die Länge eines Arrays muss vor dem Lauf feststehen: eine Zahl oder eine Konstante");
}

TypId Pruefer::arrayliteral(const Knoten& k, TypId erwartet) {
    TypId element = tabelle_.neueVariable(Variablenart::Allgemein);
    if (erwartet >= 0 && tabelle_[flach(erwartet)].art == Typart::Array) element = tabelle_[flach(erwartet)].argumente[0];
    if (k.mitAnzahl) {
        angleichen(element, ausdruck(*k.kinder[0], element), *k.kinder[0]);
        const int64_t n = arraylaenge(*k.kinder[1]);
        // The value is copied into every place: it must be Copy.
        if (n > 1 && !hatMerkmal(tabelle_, tief(element), Merkmal::Copy))
            typfehler::melden(*k.kinder[0], "E0277",
                              "`[x; n]` kopiert x n-mal, aber `" + zeigen(element) +
                                  "` ist nicht `Copy` -- nimm `vec![x; n]`, das klont");
        return tabelle_.array(element, n);
    }
    for (const KnotenZeiger& e : k.kinder) angleichen(element, ausdruck(*e, element), *e);
    return tabelle_.array(element, int64_t(k.kinder.size()));
}

TypId Pruefer::teilstueck(const Knoten& k, TypId element, bool ohneVerweisErlaubt) {
    if (!ohneVerweisErlaubt)
        typfehler::melden(k, "E0277",
                          "ein Teilstück `[" + zeigen(element) +
                              "]` hat keine feste Größe und steht nur hinter einem Verweis -- schreibe `&` davor");
    const Knoten& bereich = *k.kinder[1];
    for (const KnotenZeiger& grenze : bereich.kinder) {
        const TypId g = ausdruck(*grenze, tabelle_.usize());
        if (!vereinigen(tabelle_.usize(), g))
            typfehler::melden(*grenze, "E0277",
                              "die Grenzen eines Teilstücks sind `usize`, hier steht `" + zeigen(g) + "`");
    }
    return tabelle_.mitElement(Typart::Slice, element);
}
