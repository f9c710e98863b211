// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers computed straight from the values, one specialised operation per
// node chosen when compiling: a literal's prepared number, a slot, `v[i]`
// with `v` a variable, `v[i].feld`, `+ - * / %`, `-x` and `as`. Each works on
// unboxed numbers without making values and gives up (false) wherever the
// general rule of its node must decide: the caller then runs that rule on
// the same node. Only nodes free of side effects get a way, so giving up
// halfway leaves nothing done.
#include "eval/deuter.h"

#include "eval/schnellpfad.h"

bool Deuter::zahlLiteral(Deuter&, Schritt& k, Zahl& z) {
    z = k.konstante;
    return true;
}

bool Deuter::zahlName(Deuter& d, Schritt& k, Zahl& z) {
    const Zelle* c = d.stapel_[d.basis_ + size_t(k.platz)].get();
    return c && !c->verschoben && alsZahl(c->wert.get(), z);
}

// `v[i]` with `v` a variable holding a Vec or a `&` to one.
bool Deuter::zahlElement(Deuter& d, Schritt& k, Zahl& z) {
    const Zelle* c = d.stapel_[d.basis_ + size_t(k.kind[0]->platz)].get();
    if (!c || c->verschoben) return false;
    const Wert* v = gelesen(c->wert.get());
    if (!v || v->art != Wertart::Vec) return false;
    Schritt& index = *k.kind[1];
    Zahl i;
    if (!index.zahlweg(d, index, i) || !i.ganz) return false;
    const auto& elemente = v->inhalt->elemente;
    if (uint64_t(i.g) >= elemente.size()) return false;
    return alsZahl(elemente[size_t(i.g)].get(), z);
}

bool Deuter::zahlElementFeld(Deuter& d, Schritt& k, Zahl& z) {
    const Wert* w = d.elementFeldLesen(k);
    return w && alsZahl(w, z);
}

// Any other pure read.
bool Deuter::zahlGelesen(Deuter& d, Schritt& k, Zahl& z) {
    const Wert* w = d.schnell(k);
    return w && alsZahl(w, z);
}

// One instance per operator, so that the rule's dispatch on the operator
// happens when compiling.
template <Operator op>
bool Deuter::zahlRechnen(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    Zahl b;
    if (!links.zahlweg(d, links, z) || !rechts.zahlweg(d, rechts, b) || z.ganz != b.ganz) return false;
    if (z.ganz) return zahlen::ganz(op, z.g, b.g, k.zahlart, z.g) == zahlen::Ganzbefund::Gut;
    z.k = zahlen::komma(op, z.k, b.k);
    return true;
}

bool Deuter::zahlNegiert(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& x = *k.kind[0];
    if (!x.zahlweg(d, x, z)) return false;
    if (z.ganz) return zahlen::negiert(z.g, k.zahlart, z.g);
    z.k = -z.k;
    return true;
}

bool Deuter::zahlUmgewandelt(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& x = *k.kind[0];
    return x.zahlweg(d, x, z) && zahlen::umwandeln(k.umwandlungsziel, k.zahlart, z);
}

// `x.sqrt()`, `x.abs()`, `x.powi(n)`, `a.max(b)` and their kin.
bool Deuter::zahlAusMethode(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& empfaenger = *k.kind[0];
    Zahl w;
    if (!empfaenger.zahlweg(d, empfaenger, w)) return false;
    Zahl h;
    if (k.kinder.size() == 2) {
        Schritt& argument = *k.kind[1];
        if (!argument.zahlweg(d, argument, h)) return false;
    }
    return zahlen::methode(k.methode, k.zahlart, w, h, z) == zahlen::Ganzbefund::Gut;
}

Zahlweg Deuter::zahlwegWaehlen(Schritt& k) {
    auto hatWeg = [&k](size_t i) { return k.kinder.size() > i && k.kinder[i]->zahlweg != nullptr; };
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
        k.konstante.ganz = k.art == Knotenart::Ganzzahl;
        alsZahl(k.literal, k.konstante);
        return zahlLiteral;
    case Knotenart::Name:
        if (k.literal) {
            alsZahl(k.literal, k.konstante);
            return zahlLiteral;
        }
        return k.platz >= 0 ? zahlName : nullptr;
    case Knotenart::Index:
        if (!k.rein) return nullptr;
        if (k.kind[0]->art == Knotenart::Name && k.kind[0]->platz >= 0 && hatWeg(1)) return zahlElement;
        return zahlGelesen;
    case Knotenart::Aufloesung: return k.rein ? zahlGelesen : nullptr;
    case Knotenart::Feldzugriff:
        if (!k.rein) return nullptr;
        return k.elementFeld ? zahlElementFeld : zahlGelesen;
    case Knotenart::Zweistellig:
        if (!k.rechenrein) return nullptr;
        switch (k.op) {
        case Operator::Plus: return zahlRechnen<Operator::Plus>;
        case Operator::Minus: return zahlRechnen<Operator::Minus>;
        case Operator::Mal: return zahlRechnen<Operator::Mal>;
        case Operator::Durch: return zahlRechnen<Operator::Durch>;
        default: return zahlRechnen<Operator::Rest>;
        }
    case Knotenart::Einstellig: return k.op == Operator::Minus && hatWeg(0) ? zahlNegiert : nullptr;
    case Knotenart::Umwandlung:
        return k.umwandlungsziel != Umwandlungsziel::Keins && hatWeg(0) ? zahlUmgewandelt : nullptr;
    case Knotenart::Methodenaufruf: {
        if (!hatWeg(0) || k.kinder.size() > 2 || (k.kinder.size() == 2 && !hatWeg(1))) return nullptr;
        return zahlen::istZahlMethode(k.methode) ? zahlAusMethode : nullptr;
    }
    default: return nullptr;
    }
}
