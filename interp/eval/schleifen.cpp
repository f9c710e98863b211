// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `while`, `loop` and `for`, and the binding of the loop variable. A loop
// statement gives unit, also while a jump travels on.
#include "eval/deuter.h"

#include "eval/diagnose.h"

Wert Deuter::whileAusfuehren(Schritt& k) {
    Schritt& b = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    for (;;) {
        bool wahr;
        if (!vergleichWahr(b, wahr) && !bedingung(k, b, wahr)) return Wert();
        if (!wahr) return Wert();
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return Wert();
    }
}

Wert Deuter::loopAusfuehren(Schritt& k) {
    Schritt& rumpf = *k.kind[0];
    for (;;) {
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return Wert();
    }
}

Wert Deuter::forAusfuehren(Schritt& k) {
    Schritt& quelle = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    Wert& platz = rahmen_[k.platz];
    if (quelle.art == Knotenart::Bereich) {
        Wert a = auswerten(*quelle.kind[0], false);
        if (sprung_ != Sprung::Keiner) return Wert();
        Wert e = auswerten(*quelle.kind[1], false);
        if (sprung_ != Sprung::Keiner) return Wert();
        if (a.art != Wertart::Ganzzahl || e.art != Wertart::Ganzzahl)
            fehlerAn(quelle,
                     "error[E0308]: ein Bereich `a..b` läuft über Ganzzahlen; für Kommazahlen zählt man "
                     "ganzzahlig und rechnet den Wert aus dem Index");
        const int64_t anfang = a.zahl_, ende = e.zahl_;
        const bool einschliesslich = quelle.einschliesslich;
        if (einschliesslich ? anfang > ende : anfang >= ende) return Wert();
        for (int64_t i = anfang;; ++i) {
            neuerPlatz(k) = ganzzahl(i);
            blockAusfuehren(rumpf);
            if (schleifenSprung(sprung_) || (einschliesslich ? i == ende : i + 1 == ende)) {
                platz = Wert();
                return Wert();
            }
        }
    }
    // Over `&v` or `&mut v` (or a reference held in a variable) the loop
    // variable is a `&` or `&mut` to each element in turn; over `v` itself
    // it is the element. The borrow lasts as long as the loop.
    Wert ausleihe = auswerten(quelle, false);
    if (sprung_ != Sprung::Keiner) return Wert();
    const bool verweisend = ausleihe.art == Wertart::Verweis;
    const bool veraenderlich = verweisend && ausleihe.veraenderlich;
    Wert w = zielwert(ausleihe, quelle);
    if (w.art == Wertart::Iterator) return iteratorDurchlaufen(k, w);
    if (w.art != Wertart::Vec)
        fehlerAn(quelle,
                 "error[E0277]: hierüber lässt sich nicht laufen -- ein Bereich `0..n`, `&vec` oder `vec.iter()` "
                 "geht");
    for (size_t i = 0; i < w.inhalt->elemente.size(); ++i) {
        Wert& variable = neuerPlatz(k);
        if (verweisend)
            elementVerweisBinden(variable, w, int32_t(i), veraenderlich);
        else
            variable = w.inhalt->elemente.lesen(i);
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) break;
    }
    platz = Wert();
    return Wert();
}

// Binds the loop variable (its value slot `ziel`) to a reference to element
// i of the Vec v. The previous pass's reference is moved on to the next
// element when nothing else holds it: nobody can tell it from a new one.
void Deuter::elementVerweisBinden(Wert& ziel, const Wert& v, int32_t i, bool veraenderlich) {
    if (ziel.art == Wertart::Verweis) {
        Zelle* ort = ziel.zielzelle;
        if (ort->refs == 1 && ort->behaelter.art == Wertart::Vec && ort->behaelter.inhalt == v.inhalt) {
            ort->stelle = i;
            return;
        }
    }
    ZelleRef ort = neueZelle(Wert());
    ort->behaelter = v;
    ort->stelle = i;
    ziel = verweis(std::move(ort), veraenderlich);
}
