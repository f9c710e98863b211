// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `while`, `loop` and `for`, and the binding of the loop variable.
#include "eval/deuter.h"

#include "eval/diagnose.h"

// What a loop statement gives: unit, also while a jump travels on.
inline Wert Deuter::schleifenEnde() { return Wert(); }

Wert Deuter::whileAusfuehren(Schritt& k) {
    Schritt& b = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    for (;;) {
        bool wahr;
        if (!bedingung(k, b, wahr) || !wahr) return schleifenEnde();
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

Wert Deuter::loopAusfuehren(Schritt& k) {
    Schritt& rumpf = *k.kind[0];
    for (;;) {
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

Wert Deuter::forAusfuehren(Schritt& k) {
    Schritt& quelle = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    const size_t platz = basis_ + size_t(k.platz);
    if (quelle.art == Knotenart::Bereich) {
        Wert a = auswerten(*quelle.kind[0], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        Wert e = auswerten(*quelle.kind[1], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        if (a.art != Wertart::Ganzzahl || e.art != Wertart::Ganzzahl)
            fehlerAn(quelle,
                     "error[E0308]: ein Bereich `a..b` läuft über Ganzzahlen; für Kommazahlen zählt man "
                     "ganzzahlig und rechnet den Wert aus dem Index");
        const int64_t anfang = a.zahl_, ende = e.zahl_;
        const bool einschliesslich = quelle.einschliesslich;
        if (einschliesslich ? anfang > ende : anfang >= ende) return schleifenEnde();
        for (int64_t i = anfang;; ++i) {
            binden(platz, &k.text, ganzzahl(i), false);
            blockAusfuehren(rumpf);
            if (schleifenSprung(sprung_) || (einschliesslich ? i == ende : i + 1 == ende)) {
                freimachen(platz);
                return schleifenEnde();
            }
        }
    }
    Wert w = auswerten(quelle, false);
    if (sprung_ != Sprung::Keiner) return schleifenEnde();
    if (w.art == Wertart::Verweis) {
        Wert ziel = zielwert(w, quelle);
        w = std::move(ziel);
    }
    if (w.art != Wertart::Vec)
        fehlerAn(quelle,
                 "error[E0277]: hierüber lässt sich nicht laufen -- ein Bereich `0..n`, `&vec` oder `vec.iter()` "
                 "geht");
    for (size_t i = 0; i < w.inhalt->elemente.size(); ++i) {
        binden(platz, &k.text, w.inhalt->elemente[i], false);
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) break;
    }
    freimachen(platz);
    return schleifenEnde();
}
