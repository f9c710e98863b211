// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the numeric fast path (rechenkern.h): hands a call or a loop
// to it on unboxed copies of the values and takes the results back; when it
// gives up, the same code runs on the general evaluator.
#include "eval/deuter.h"

#include "eval/grenzen.h"

namespace {

bool alsSkalar(const Wert* w, Skalar& s) {
    s = Skalar{};
    switch (w->art) {
    case Wertart::Ganzzahl: s.sorte = Skalar::Sorte::Ganz; s.g = w->zahl_; return true;
    case Wertart::Kommazahl: s.sorte = Skalar::Sorte::Komma; s.k = w->kommazahl_; return true;
    case Wertart::Wahrheitswert: s.sorte = Skalar::Sorte::Bool; s.wahr = w->wahr; return true;
    case Wertart::Einheit: s.sorte = Skalar::Sorte::Einheit; return true;
    default: return false;
    }
}

WertRef alsWert(const Skalar& s) {
    switch (s.sorte) {
    case Skalar::Sorte::Ganz: return ganzzahl(s.g);
    case Skalar::Sorte::Komma: return kommazahl(s.k);
    case Skalar::Sorte::Bool: return wahrheitswert(s.wahr);
    default: return einheit();
    }
}

}  // namespace

// A loop the fast path may run; when it gives up, the general evaluator
// runs the loop from its start (nothing has happened yet).
__attribute__((noinline)) WertRef Deuter::schleifeMitKern(Schritt& k) {
    WertRef ergebnis;
    if (kernSchleifeVersuchen(k, ergebnis)) return ergebnis;
    ++kernGesperrt_;
    ergebnis = schleifeAusfuehren(k);
    --kernGesperrt_;
    return ergebnis;
}

KernGrenzen Deuter::kernGrenzen() {
    KernGrenzen g;
    g.tiefe = tiefe_;
    g.maxTiefe = kMaxTiefe;
    g.stapelGrenze = stapelGrenze_;
#ifdef OXLET_SCHRITTGRENZE
    g.schritte = &schritte_;
    g.maxSchritte = kMaxSchritte;
#endif
    return g;
}

// A loop that only computes with the numbers and bools of its call runs on
// the fast path, on an unboxed copy of the call's slots; the assigned ones
// are written back afterwards. False when the fast path could not or did
// not finish it: then nothing has changed.
bool Deuter::kernSchleifeVersuchen(Schritt& k, WertRef& ergebnis) {
    const size_t plaetze = oben_ - basis_;
    if (plaetze > size_t(Rechenkern::kMaxPlaetze)) return false;
    Skalar rahmen[Rechenkern::kMaxPlaetze];
    for (size_t i = 0; i < size_t(Rechenkern::kMaxPlaetze); ++i) {
        rahmen[i] = Skalar{};
        if (i >= plaetze) continue;
        const Zelle* z = stapel_[basis_ + i].get();
        if (!z) continue;
        // A borrowed variable must not change while the borrow lasts.
        if (z->ausgeliehen()) return false;
        if (z->verschoben || !z->wert || !alsSkalar(z->wert.get(), rahmen[i])) continue;
        rahmen[i].veraenderlich = z->veraenderlich;
    }
    Skalar rueckgabe;
    const Rechenkern::Ausgang ausgang =
        kern_.schleife(k, rahmen, rueckgabe, kernGrenzen());
    if (ausgang == Rechenkern::Ausgang::Aufgegeben) return false;
    for (int32_t platz : Rechenkern::geschrieben(k)) {
        if (size_t(platz) >= plaetze) continue;
        // The loop's own variables have gone with it.
        if (Zelle* z = stapel_[basis_ + size_t(platz)].get()) {
            z->wert = alsWert(rahmen[platz]);
            z->verschoben = false;
        }
    }
    if (ausgang == Rechenkern::Ausgang::Rueckkehr) {
        rueckgabe_ = alsWert(rueckgabe);
        sprung_ = Sprung::Rueckkehr;
        ergebnis = WertRef();
        return true;
    }
    ergebnis = einheit();
    return true;
}

// A function that only computes with numbers runs on the fast path when its
// arguments are numbers or bools. Null when the fast path gave up.
WertRef Deuter::kernVersuchen(const Funktionsplan& f, size_t neueBasis) {
    Skalar argumente[Rechenkern::kMaxPlaetze];
    const size_t n = f.quelle->parameter.size();
    for (size_t i = 0; i < n; ++i)
        if (!alsSkalar(stapel_[neueBasis + i]->wert.get(), argumente[i])) return WertRef();
    Skalar e;
    if (!kern_.aufrufen(f, argumente, e, kernGrenzen())) return WertRef();
    for (size_t i = neueBasis; i < neueBasis + n; ++i) stapel_[i] = nullptr;
    oben_ = neueBasis;
    return alsWert(e);
}
