// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts the general evaluator takes for pure reads (a name, a literal,
// `[..]` and `.feld` on such) and arithmetic on them: the value is looked at
// in place, without taking references or making intermediate values. Each
// gives up (null, false, -1) wherever the general rule must decide, and the
// caller then runs that rule. Apart from `rechnen`, the common case of the
// operator rule that hands everything else to it, nothing here has side
// effects or raises a diagnostic.
#pragma once

#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/grenzen.h"
#include "eval/zahlenregeln.h"

// Index of a field in a struct value, or -1. Each `.feld` node remembers
// where it found its field last time; struct values of one kind mostly
// share the field order.
__attribute__((always_inline)) inline int32_t feldSuchen(const std::vector<Feldwert>& felder, Schritt& k) {
    const std::string* feld = k.feldname;
    const size_t zuletzt = size_t(k.feldHinweis);
    if (zuletzt < felder.size() && felder[zuletzt].name == feld) return int32_t(zuletzt);
    for (size_t j = 0; j < felder.size(); ++j)
        if (felder[j].name == feld) {
            k.feldHinweis = int32_t(j);
            return int32_t(j);
        }
    return -1;
}

// The value a reference met in a pure read stands for, or w itself; null
// where the general path must decide (no target, or the element a
// `&mut v[i]` points to has gone).
__attribute__((always_inline)) inline const Wert* gelesen(const Wert* w) {
    if (w->art != Wertart::Verweis) return w;
    Zelle* z = w->ziel();
    if (!z) return nullptr;
    if (z->stelle < 0) return z->wert.get();
    const WertRef* platz = z->platz();
    return platz ? platz->get() : nullptr;
}

// Two integers or two floats, the common case, without the general path.
__attribute__((always_inline)) inline WertRef Deuter::rechnen(Operator op, const Wert* l, const Wert* r, Schritt& k,
                                                             bool zusammengesetzt) {
    if (l->art == Wertart::Ganzzahl && r->art == Wertart::Ganzzahl) {
        const int64_t a = l->zahl_, b = r->zahl_;
        int64_t e;
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, a, b));
        if (zahlen::ganz(op, a, b, k.zahlart, e) == zahlen::Ganzbefund::Gut) return ganzzahl(e);
    } else if (l->art == Wertart::Kommazahl && r->art == Wertart::Kommazahl) {
        const double a = l->kommazahl_, b = r->kommazahl_;
        if (zahlen::istRechnung(op)) return kommazahl(zahlen::komma(op, a, b));
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, a, b));
    }
    return verknuepfen(op, l, r, k, zusammengesetzt);
}

// The value of a pure read (a name, a literal, `[..]` and `.feld` on such)
// without taking references; null when the node needs the full evaluation,
// which also raises any diagnostic. The pointer is valid only until the next
// evaluation that may change something.
__attribute__((always_inline)) inline const Wert* Deuter::schnell(Schritt& k) {
    switch (k.art) {
    case Knotenart::Name: {
        if (k.platz < 0) return nullptr;
        const Zelle* z = stapel_[basis_ + size_t(k.platz)].get();
        if (!z || z->verschoben) return nullptr;
        return z->wert.get();
    }
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert: return k.literal;
    case Knotenart::Index: return schnellZugriff(k);
    case Knotenart::Aufloesung: {
        // `*r` with r a variable holding a reference.
        if (!k.rein) return nullptr;
        const Zelle* z = stapel_[basis_ + size_t(k.kind[0]->platz)].get();
        if (!z || z->verschoben || z->wert->art != Wertart::Verweis) return nullptr;
        return gelesen(z->wert.get());
    }
    case Knotenart::Feldzugriff: return k.elementFeld ? elementFeldLesen(k) : schnellZugriff(k);
    default: return nullptr;
    }
}

// The index of a `v[i].feld` shape: a variable's value or the literal.
__attribute__((always_inline)) inline const Wert* Deuter::elementIndex(const Schritt& index) {
    if (index.art != Knotenart::Name) return index.literal;
    const Zelle* z = stapel_[basis_ + size_t(index.platz)].get();
    return !z || z->verschoben ? nullptr : z->wert.get();
}

// `v[i].feld`, the common read in a Vec of structs, taken straight along
// its known shape; null wherever the general path must decide.
__attribute__((always_inline)) inline const Wert* Deuter::elementFeldLesen(Schritt& k) {
    const Schritt& element = *k.kind[0];
    const Zelle* z = stapel_[basis_ + size_t(element.kind[0]->platz)].get();
    if (!z || z->verschoben) return nullptr;
    const Wert* b = gelesen(z->wert.get());
    if (!b || b->art != Wertart::Vec) return nullptr;
    const Wert* i = elementIndex(*element.kind[1]);
    const auto& elemente = b->inhalt->elemente;
    if (!i || i->art != Wertart::Ganzzahl || uint64_t(i->zahl_) >= elemente.size()) return nullptr;
    const Wert* e = elemente[size_t(i->zahl_)].get();
    if (e->art != Wertart::Strukturwert) return nullptr;
    const int32_t j = feldSuchen(e->inhalt->feldwerte, k);
    return j < 0 ? nullptr : e->inhalt->feldwerte[size_t(j)].wert.get();
}

// `v[i]` with `v` a name (or `&Vec`) and `i` a name or literal, the common
// case, read without a further call.
__attribute__((always_inline)) inline const Wert* Deuter::schnellElement(Schritt& k) {
    Schritt& vorn = *k.kind[0];
    if (vorn.art != Knotenart::Name) return schnellZugriff(k);
    return schnellesElementVon(schnell(vorn), *k.kind[1]);
}

// An index that is a pure read or pure arithmetic (`v[i - 1]`), as an
// integer; false when the general path must decide.
__attribute__((always_inline)) inline bool Deuter::schnellerIndex(Schritt& index, int64_t& i) {
    Zahl z;
    if (!zahlLesen(index, z) || !z.ganz) return false;
    i = z.g;
    return true;
}

// The element of the Vec `b` (or of the Vec a reference in `b` points to) at
// the index node's value; null wherever the general path must decide.
__attribute__((always_inline)) inline const Wert* Deuter::schnellesElementVon(const Wert* b, Schritt& index) {
    if (!b || !(b = gelesen(b)) || b->art != Wertart::Vec) return nullptr;
    int64_t i;
    if (!schnellerIndex(index, i)) return nullptr;
    const auto& elemente = b->inhalt->elemente;
    if (i < 0 || uint64_t(i) >= elemente.size()) return nullptr;
    return elemente[size_t(i)].get();
}

// A compound assignment to a number that only this place holds changes the
// number in place: no one can tell it from a new one.
__attribute__((always_inline)) inline bool Deuter::imPlatzRechnen(const Schritt& k, Wert* alt, const Zahl& r) {
    const Operator op = k.op;
    if (alt->refs != 1) return false;
    if (alt->art == Wertart::Ganzzahl && r.ganz)
        return zahlen::ganz(op, alt->zahl_, r.g, k.zahlart, alt->zahl_) == zahlen::Ganzbefund::Gut;
    if (alt->art == Wertart::Kommazahl && !r.ganz) {
        alt->kommazahl_ = zahlen::komma(op, alt->kommazahl_, r.k);
        return true;
    }
    return false;
}
__attribute__((always_inline)) inline bool Deuter::imPlatzRechnen(const Schritt& k, Wert* alt, const Wert* r) {
    Zahl z;
    return alsZahl(r, z) && imPlatzRechnen(k, alt, z);
}

// A plain assignment of a number over a number only this place holds.
__attribute__((always_inline)) inline bool Deuter::imPlatzSetzen(Wert* alt, const Zahl& z) {
    if (alt->refs != 1) return false;
    if (alt->art == Wertart::Ganzzahl && z.ganz) {
        alt->zahl_ = z.g;
        return true;
    }
    if (alt->art == Wertart::Kommazahl && !z.ganz) {
        alt->kommazahl_ = z.k;
        return true;
    }
    return false;
}

// A comparison of two numbers read without side effects is decided without
// making a bool value: 1 or 0; -1 means the condition needs the full path.
__attribute__((always_inline)) inline int Deuter::schnelleBedingung(Schritt& k) {
    if (k.art != Knotenart::Zweistellig) return -1;
    if (k.op == Operator::Und || k.op == Operator::Oder) return schnelleLogik(k);
    if (!zahlen::istVergleich(k.op)) return -1;
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    Zahl x, y;
    if (!rechts.zahlweg || !zahlLesen(links, x) || !zahlLesen(rechts, y) || x.ganz != y.ganz) return -1;
    if (x.ganz) return zahlen::vergleichen(k.op, x.g, y.g);
    return zahlen::vergleichen(k.op, x.k, y.k);
}

// `{ return x; }` with x a number, bool or reference already at hand: the
// jump starts without running the block. False when the full path must run
// (a value that `return` would move, or a diagnostic).
__attribute__((always_inline)) inline bool Deuter::schnelleRueckkehr(Schritt& block) {
    Schritt& anweisung = *block.kind[0];
    const Wert* w = schnell(*anweisung.kind[0]);
    if (!w || istVerschiebeart(w)) return false;
    anweisung_ = &anweisung;
#ifdef OXLET_SCHRITTGRENZE
    if (++schritte_ > kMaxSchritte) fehlerAn(anweisung, "error: zu viele Schritte");
#endif
    rueckgabe_ = WertRef(const_cast<Wert*>(w));
    sprung_ = Sprung::Rueckkehr;
    return true;
}
