// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// String slices: `s[a..b]`, `s[a..]`, `s[..b]`, `s[..]` on a `String` or a
// `str` are the `str` between two byte offsets, which are `usize`.
#include "check/pruefer.h"
#include "check/typfehler.h"

TypId Pruefer::textAusschnitt(const Knoten& k) {
    const Knoten& bereich = *k.kinder[1];
    for (const KnotenZeiger& grenze : bereich.kinder) {
        const TypId g = ausdruck(*grenze, tabelle_.usize());
        if (!vereinigen(tabelle_.usize(), g))
            typfehler::melden(k, "E0277",
                              "ein Text wird mit einem Bereich aus `usize` (Byte-Positionen) geteilt, hier steht `" +
                                  zeigen(g) + "` -- mit `as usize` umwandeln");
    }
    const TypId b = tabelle_.mitElement(Typart::Bereich, tabelle_.usize());
    typen_.knoten[&bereich] = b;
    funktionsknoten_.push_back(&bereich);
    return tabelle_[tabelle_.str()].argumente[0];
}
