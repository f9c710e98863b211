// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver of a method of the program's `impl` blocks. Rust borrows it
// for `&self` and `&mut self` where it is no reference yet (auto-ref), and
// dereferences a reference to a reference; `self` takes the value itself.
// The call itself is the one of every function (aufrufe.cpp).
#include "eval/deuter.h"

#include "eval/diagnose.h"

Wert Deuter::empfaengerAuswerten(Schritt& k) {
    Schritt& e = *k.kind[0];
    if (k.empfang == Empfang::Wert) {
        Wert w = auswerten(e, true);
        if (sprung_ != Sprung::Keiner) return Wert();
        // Through a reference only a Copy value can be taken (the ownership
        // check made sure): it is copied.
        if (w.art != Wertart::Verweis) return w;
        while (w.art == Wertart::Verweis && w.ziel()) {
            Wert ziel = *zielPlatz(w.ziel(), k);
            w = std::move(ziel);
        }
        return klonen(w);
    }
    if (k.empfaengerVerweise == 0) return ausleihenVon(e, k.empfang == Empfang::VeraenderlicherVerweis, k);
    Wert w = auswerten(e, false);
    if (sprung_ != Sprung::Keiner) return Wert();
    for (int i = 1; i < k.empfaengerVerweise && w.art == Wertart::Verweis && w.ziel(); ++i) {
        Wert ziel = *zielPlatz(w.ziel(), k);
        w = std::move(ziel);
    }
    return w;
}
