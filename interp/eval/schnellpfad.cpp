// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts for pure reads and arithmetic on them (see schnellpfad.h).
#include "eval/deuter.h"

#include "eval/schnellpfad.h"

namespace {

// A `&mut` reference met on the way along a place: its target's value, whose
// cell then owns the place; false when the full resolution must decide.
__attribute__((always_inline)) inline bool folgeMutVerweis(Wert*& w, Zelle*& besitzer, bool& verwiesen) {
    if (w->art != Wertart::Verweis) return true;
    Zelle* ziel = w->ziel();
    if (!ziel || !w->veraenderlich) return false;
    WertRef* platz = ziel->platz();
    if (!platz) return false;
    besitzer = ziel;
    verwiesen = true;
    w = platz->get();
    return true;
}

}  // namespace

const Wert* Deuter::schnellZugriff(Schritt& k) {
    switch (k.art) {
    case Knotenart::Index:
        if (!k.rein) return nullptr;
        return schnellesElementVon(schnell(*k.kind[0]), *k.kind[1]);
    case Knotenart::Feldzugriff: {
        if (!k.rein) return nullptr;
        Schritt& vorn = *k.kind[0];
        const Wert* o = vorn.art == Knotenart::Index ? schnellElement(vorn) : schnell(vorn);
        if (!o || !(o = gelesen(o)) || o->art != Wertart::Strukturwert) return nullptr;
        const int32_t j = feldSuchen(o->inhalt->feldwerte, k);
        return j < 0 ? nullptr : o->inhalt->feldwerte[size_t(j)].wert.get();
    }
    default: return nullptr;
    }
}

// The slot a pure place (`v[i]`, `p.x`, `t[i].x` with names and literals as
// indices) stands for, with the cell that owns it; null when the place needs
// the full resolution, which also raises every diagnostic.
WertRef* Deuter::schnellPlatz(Schritt& k, Zelle*& wurzel, bool& durchVerweis) {
    // `t[i].x`, the common shape, taken without walking a chain.
    if (k.elementFeld) {
        Schritt& element = *k.kind[0];
        Zelle* z = zelleVon(*element.kind[0]);
        if (!z) return nullptr;
        Zelle* besitzer = z;
        bool verwiesen = false;
        Wert* w = z->wert.get();
        if (!folgeMutVerweis(w, besitzer, verwiesen)) return nullptr;
        if (w->art != Wertart::Vec) return nullptr;
        const Wert* i = elementIndex(*element.kind[1]);
        auto& elemente = w->inhalt->elemente;
        if (!i || i->art != Wertart::Ganzzahl || i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size())
            return nullptr;
        Wert* e = elemente[size_t(i->zahl_)].get();
        if (!folgeMutVerweis(e, besitzer, verwiesen)) return nullptr;
        if (e->art != Wertart::Strukturwert) return nullptr;
        const int32_t j = feldSuchen(e->inhalt->feldwerte, k);
        if (j < 0) return nullptr;
        wurzel = besitzer;
        durchVerweis = verwiesen;
        return &e->inhalt->feldwerte[size_t(j)].wert;
    }
    // Walked from the variable outward without recursion; longer chains take
    // the full path.
    constexpr int kKette = 8;
    Schritt* kette[kKette];
    int n = 0;
    Schritt* p = &k;
    while (p->art == Knotenart::Index || p->art == Knotenart::Feldzugriff) {
        if (n == kKette) return nullptr;
        kette[n++] = p;
        p = p->kinder[0];
    }
    Zelle* besitzer;
    bool verwiesen = false;
    WertRef* platz;
    if (p->art == Knotenart::Name) {
        Zelle* z = zelleVon(*p);
        if (!z) return nullptr;
        besitzer = z;
        platz = &z->wert;
    } else if (p->art == Knotenart::Aufloesung && p->kind[0]->art == Knotenart::Name) {
        // `*r = ..` with r a variable holding a `&mut`.
        Zelle* z = zelleVon(*p->kind[0]);
        if (!z || z->verschoben) return nullptr;
        Wert* r = z->wert.get();
        if (r->art != Wertart::Verweis || !r->veraenderlich || !r->ziel()) return nullptr;
        besitzer = r->ziel();
        platz = besitzer->platz();
        if (!platz) return nullptr;
        verwiesen = true;
    } else {
        return nullptr;
    }
    while (n > 0) {
        Schritt& schritt = *kette[--n];
        Wert* w = platz->get();
        if (!folgeMutVerweis(w, besitzer, verwiesen)) return nullptr;
        if (schritt.art == Knotenart::Index) {
            if (w->art != Wertart::Vec) return nullptr;
            int64_t i;
            auto& elemente = w->inhalt->elemente;
            if (!schnellerIndex(*schritt.kind[1], i) || i < 0 || uint64_t(i) >= elemente.size()) return nullptr;
            platz = &elemente[size_t(i)];
        } else {
            if (w->art != Wertart::Strukturwert) return nullptr;
            const int32_t j = feldSuchen(w->inhalt->feldwerte, schritt);
            if (j < 0) return nullptr;
            platz = &w->inhalt->feldwerte[size_t(j)].wert;
        }
    }
    wurzel = besitzer;
    durchVerweis = verwiesen;
    return platz;
}



// `&&` and `||` of pure comparisons. Both sides are free of side effects,
// so giving up halfway leaves nothing done.
int Deuter::schnelleLogik(Schritt& k) {
    const int links = schnelleBedingung(*k.kind[0]);
    if (links < 0) return -1;
    if (k.op == Operator::Und ? !links : links) return links;
    return schnelleBedingung(*k.kind[1]);
}

// Statements and blocks
