// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does with an iterator: `for` over it, `rev`, `count`,
// `collect`, and a range `a..b` standing as a value (`(0..n).rev()`), which
// is an iterator.
#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/grenzen.h"
#include "eval/iteratoren.h"

// Each item an iterator yields counts as a step where steps are limited.
#ifdef OXLET_SCHRITTGRENZE
#define ITEM_ZAEHLEN() \
    if (++schritte_ > kMaxSchritte) fehlerAn(k, "error: zu viele Schritte")
#else
#define ITEM_ZAEHLEN() (void)0
#endif

Wert Deuter::bereichswert(Schritt& k) {
    if (k.ohneAnfang || k.ohneEnde) bereichFehler(k);
    Wert a = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Wert e = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    const Wert& anfang = zielwert(a, k);
    const Wert& ende = zielwert(e, k);
    if (anfang.art != Wertart::Ganzzahl || ende.art != Wertart::Ganzzahl) bereichFehler(k);
    // `a..=b` up to the largest integer ends without overflowing.
    if (k.einschliesslich && ende.zahl_ == INT64_MAX) fehlerAn(k, "error: ein Bereich bis `i64::MAX` geht hier nicht");
    return iterator(bereichLauf(anfang.zahl_, k.einschliesslich ? ende.zahl_ + 1 : ende.zahl_));
}

Wert Deuter::iteratorMethode(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    // A variable holding the iterator is consumed; its Lauf moves on.
    if (w.art == Wertart::Verweis) w = zielwert(w, k);
    Lauf* lauf = laufVon(w);
    if (!lauf) fehlerAn(k, "error[E0599]: `" + k.text + "` gibt es an Iteratoren");
    switch (k.methode) {
    case Methode::Rev: {
        std::unique_ptr<Lauf> innen = lauf->kopie();
        return iterator(rueckwaerts(std::move(innen)));
    }
    case Methode::Count: {
        int64_t n = 0;
        for (Wert x; lauf->naechstes(x);) {
            ITEM_ZAEHLEN();
            ++n;
        }
        return ganzzahl(n);
    }
    case Methode::Collect: {
        if (k.sammeltText) {
            std::string s;
            for (Wert x; lauf->naechstes(x);) {
                ITEM_ZAEHLEN();
                s += zielwert(x, k).text();
            }
            return text(std::move(s));
        }
        // As many elements as `vec![x; n]` may have, then memory counts as full.
        Wert v = leererVec();
        for (Wert x; lauf->naechstes(x);) {
            ITEM_ZAEHLEN();
            if (v.inhalt->elemente.size() >= size_t(kMaxElemente)) fehlerAn(k, kSpeicher);
            v.inhalt->elemente.anhaengen(std::move(x));
        }
        return v;
    }
    default: break;
    }
    fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` gibt es an Iteratoren nicht");
}

// Kept apart from forAusfuehren, whose loops over ranges and vectors stay
// small enough to be compiled with their variable binding inline.
Wert Deuter::iteratorDurchlaufen(Schritt& k, Wert& iter) {
    Schritt& rumpf = *k.kind[1];
    for (Wert x; iter.inhalt->lauf->naechstes(x);) {
        neuerPlatz(k) = std::move(x);
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) break;
    }
    rahmen_[k.platz] = Wert();
    return Wert();
}
