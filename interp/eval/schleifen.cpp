// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `while`, `loop` and `for`, and the binding of the loop variable.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/schnellpfad.h"

WertRef Deuter::schleifeAusfuehren(Schritt& k) {
    if (k.art == Knotenart::While) return whileAusfuehren(k);
    if (k.art == Knotenart::Loop) return loopAusfuehren(k);
    return forAusfuehren(k);
}

// What a loop statement gives: unit, or nothing while a jump travels on.
inline WertRef Deuter::schleifenEnde() { return sprung_ != Sprung::Keiner ? WertRef() : einheit(); }

WertRef Deuter::whileAusfuehren(Schritt& k) {
    Schritt& bedingung = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    for (;;) {
        const int schnellErgebnis = schnelleBedingung(bedingung);
        if (schnellErgebnis == 0) return schleifenEnde();
        if (schnellErgebnis < 0) {
            WertRef b = auswerten(bedingung, false);
            if (sprung_ != Sprung::Keiner) return schleifenEnde();
            if (b->art != Wertart::Wahrheitswert) bedingungsFehler(k, b.get());
            if (!b->wahr) return schleifenEnde();
        }
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

WertRef Deuter::loopAusfuehren(Schritt& k) {
    Schritt& rumpf = *k.kind[0];
    for (;;) {
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

WertRef Deuter::forAusfuehren(Schritt& k) {
    Schritt& quelle = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    const size_t platz = basis_ + size_t(k.platz);
    if (quelle.art == Knotenart::Bereich) {
        WertRef a = auswerten(*quelle.kind[0], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        WertRef e = auswerten(*quelle.kind[1], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        if (a->art != Wertart::Ganzzahl || e->art != Wertart::Ganzzahl)
            fehlerAn(quelle,
                     "error[E0308]: ein Bereich `a..b` läuft über Ganzzahlen; für Kommazahlen zählt man "
                     "ganzzahlig und rechnet den Wert aus dem Index");
        const int64_t anfang = a->zahl_, ende = e->zahl_;
        const bool einschliesslich = quelle.wahr;
        if (einschliesslich ? anfang > ende : anfang >= ende) return schleifenEnde();
        for (int64_t i = anfang;; ++i) {
            zaehlerBinden(platz, k, i);
            blockAusfuehren(rumpf);
            if (schleifenSprung(sprung_) || (einschliesslich ? i == ende : i + 1 == ende)) {
                stapel_[platz] = nullptr;
                return schleifenEnde();
            }
        }
    }
    WertRef w = auswerten(quelle, false);
    if (sprung_ != Sprung::Keiner) return schleifenEnde();
    if (w->art == Wertart::Verweis) w = WertRef(const_cast<Wert*>(zielwert(w.get(), quelle)));
    if (w->art != Wertart::Vec)
        fehlerAn(quelle,
                 "error[E0277]: hierüber lässt sich nicht laufen -- ein Bereich `0..n`, `&vec` oder `vec.iter()` "
                 "geht");
    for (size_t i = 0; i < w->inhalt->elemente.size(); ++i) {
        binden(platz, k, w->inhalt->elemente[i]);
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) break;
    }
    stapel_[platz] = nullptr;
    return schleifenEnde();
}

// Binds the loop variable for one pass. The previous pass's cell is reused
// when nothing else holds it: between two passes nothing can tell it apart
// from a fresh one.
void Deuter::binden(size_t platz, Schritt& k, WertRef wert) {
    Zelle* z = stapel_[platz].get();
    if (z && z->refs == 1) {
        z->wert = std::move(wert);
        z->verschoben = false;
        return;
    }
    stapel_[platz] = neueZelle(&k.text, std::move(wert), false);
}

// A range's counter for one pass: as binden, and a number that only the
// reused cell holds takes the next value in place.
inline void Deuter::zaehlerBinden(size_t platz, Schritt& k, int64_t i) {
    Zelle* z = stapel_[platz].get();
    if (z && z->refs == 1) {
        Wert* w = z->wert.get();
        if ((i < vorgefertigt::kKleinVon || i > vorgefertigt::kKleinBis) && w && w->refs == 1 &&
            w->art == Wertart::Ganzzahl && !w->inhalt)
            w->zahl_ = i;
        else
            z->wert = ganzzahl(i);
        z->verschoben = false;
        return;
    }
    stapel_[platz] = neueZelle(&k.text, ganzzahl(i), false);
}

// Expressions
