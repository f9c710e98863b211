// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers computed straight from the values, one specialised operation per
// node chosen when compiling: a literal's prepared number, a slot, `v[i]`,
// `g[i][j]`, `p.x`, `v[i].x` and `*r` with `v`, `g`, `p` and `r` variables,
// any other pure read, `+ - * / %`, `-x`, `as`, the number methods and
// `len`. Each works on unboxed numbers and gives up (false) wherever the
// general rule of its node must decide: the caller then runs that rule on
// the same node, which also raises every diagnostic. Only nodes free of side
// effects get a way, so giving up halfway leaves nothing done.
#include "eval/deuter.h"

#include "eval/feldsuche.h"

namespace {

// What a value met on a pure read stands for: a reference's target, or the
// value itself; null where the general rule must decide (the element a
// `&mut v[i]` points to has gone).
__attribute__((always_inline)) inline const Wert* gefolgt(const Wert* w) {
    if (w->art != Wertart::Verweis) return w;
    Zelle* z = w->ziel();
    return z ? z->platz() : nullptr;
}

}  // namespace

const Wert* Deuter::reinLesen(Schritt& k) { return reinerOrt(k, false); }

Wert* Deuter::reinerOrt(Schritt& k, bool schreibend, Stelle* stelle) {
    switch (k.art) {
    case Knotenart::Name: return k.platz >= 0 ? &platzVon(k) : nullptr;
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert: return schreibend ? nullptr : &k.literal;
    case Knotenart::Index:
    case Knotenart::Feldzugriff:
    case Knotenart::Aufloesung:
        if (k.rein) break;
        return nullptr;
    default: return nullptr;
    }
    // The place the step starts from: a variable, the common case, at once.
    Schritt& vorn = *k.kind[0];
    Wert* w = vorn.art == Knotenart::Name && vorn.platz >= 0 ? &platzVon(vorn) : reinerOrt(vorn, schreibend);
    if (!w) return nullptr;
    // A reference met on the way: its target; writing goes only through
    // `&mut`.
    Zelle* teil = nullptr;  // a slice cell followed here
    if (w->art == Wertart::Verweis) {
        Zelle* z = w->ziel();
        if (!z || (schreibend && !w->veraenderlich)) return nullptr;
        if (z->quellAnfang >= 0) teil = z;
        if (schreibend && stelle && k.art == Knotenart::Aufloesung && z->stelle >= 0 && !z->feld) {
            // `*r = ..` with r a `&mut` to a packed element.
            Elemente& e = z->behaelter.inhalt->elemente;
            if (size_t(z->stelle) < e.size() && !e.platz(size_t(z->stelle))) {
                *stelle = Stelle{&z->behaelter, z->stelle, false, true};
                return &elementPuffer_;
            }
        }
        w = z->platz();
        if (!w) return nullptr;
    } else if (k.art == Knotenart::Aufloesung) {
        return nullptr;
    }
    if (k.art == Knotenart::Index) {
        if (w->art != Wertart::Vec) return nullptr;
        Zahl i;
        if (!zahlLesen(*k.kind[1], i) || !i.ganz) return nullptr;
        Elemente& elemente = w->inhalt->elemente;
        if (uint64_t(i.g) >= elemente.size()) return nullptr;
        if (schreibend && teil) {
            teilzelle_ = teil;
            teilstelle_ = size_t(i.g);
        }
        if (stelle) *stelle = Stelle{w, int32_t(i.g), false, false};
        if (Wert* e = elemente.platz(size_t(i.g))) return e;
        // A packed element holds a scalar and has no slot of its own; a
        // step beyond it (only an outer `*`) gives up on the copy.
        if (schreibend) {
            // Without `stelle` the caller could not store the write.
            if (!stelle) return nullptr;
            stelle->gepackt = true;
            return &elementPuffer_;
        }
        elementPuffer_ = elemente.lesen(size_t(i.g));
        return &elementPuffer_;
    }
    if (k.art == Knotenart::Feldzugriff) {
        if (w->art != Wertart::Strukturwert) return nullptr;
        const int32_t j = feldSuchen(w->inhalt->feldwerte, k);
        if (j < 0) return nullptr;
        if (stelle) *stelle = Stelle{w, j, true};
        return &w->inhalt->feldwerte[size_t(j)].wert;
    }
    if (stelle) *stelle = Stelle{};
    return w;
}

bool Deuter::zahlLiteral(Deuter&, Schritt& k, Zahl& z) {
    z = k.konstante;
    return true;
}

bool Deuter::zahlName(Deuter& d, Schritt& k, Zahl& z) { return alsZahl(d.rahmen_[k.platz], z); }

bool Deuter::zahlZellname(Deuter& d, Schritt& k, Zahl& z) { return alsZahl(d.platzVon(k), z); }

// The elements of the Vec w (or of the Vec a reference in w points to) and
// the position `index` stands for in them; null where the general rule
// must decide.
__attribute__((always_inline)) inline const Elemente* Deuter::elementStelle(const Wert* w, Schritt& index,
                                                                             size_t& stelle) {
    if (!w || !(w = gefolgt(w)) || w->art != Wertart::Vec) return nullptr;
    Zahl i;
    if (!zahlLesen(index, i) || !i.ganz) return nullptr;
    const Elemente& elemente = w->inhalt->elemente;
    if (uint64_t(i.g) >= elemente.size()) return nullptr;
    stelle = size_t(i.g);
    return &elemente;
}

// Element `index` of the Vec w held as a tagged value (a Vec, a struct);
// null where the general rule must decide.
__attribute__((always_inline)) inline const Wert* Deuter::element(const Wert* w, Schritt& index) {
    size_t i;
    const Elemente* e = elementStelle(w, index, i);
    return e ? e->platz(i) : nullptr;
}

// The value of variable `name` as a pure read sees it.
__attribute__((always_inline)) inline const Wert* Deuter::variable(const Schritt& name) {
    return &platzVon(name);
}

// `v[i]` with `v` a variable holding a Vec or a reference to one.
bool Deuter::zahlElement(Deuter& d, Schritt& k, Zahl& z) {
    size_t i;
    const Elemente* e = d.elementStelle(d.variable(*k.kind[0]), *k.kind[1], i);
    return e && e->zahlLesen(i, z);
}

// `g[i][j]` with `g` a variable holding a Vec of Vecs or a reference to one.
bool Deuter::zahlElementElement(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& zeile = *k.kind[0];
    size_t j;
    const Elemente* e = d.elementStelle(d.element(d.variable(*zeile.kind[0]), *zeile.kind[1]), *k.kind[1], j);
    return e && e->zahlLesen(j, z);
}

// The number in field k of the struct w (or of the struct a reference in w
// points to).
__attribute__((always_inline)) inline bool feldZahl(const Wert* w, Schritt& k, zahlen::Zahl& z) {
    if (!w || !(w = gefolgt(w)) || w->art != Wertart::Strukturwert) return false;
    const int32_t j = feldSuchen(w->inhalt->feldwerte, k);
    return j >= 0 && alsZahl(w->inhalt->feldwerte[size_t(j)].wert, z);
}

// `p.x` with `p` a variable holding a struct or a reference to one.
bool Deuter::zahlFeld(Deuter& d, Schritt& k, Zahl& z) { return feldZahl(d.variable(*k.kind[0]), k, z); }

// `v[i].x` with `v` a variable holding a Vec of structs or a reference to one.
bool Deuter::zahlElementFeld(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& e = *k.kind[0];
    return feldZahl(d.element(d.variable(*e.kind[0]), *e.kind[1]), k, z);
}

// `*r` with `r` a variable holding a reference.
bool Deuter::zahlAufgeloest(Deuter& d, Schritt& k, Zahl& z) {
    const Wert* w = d.variable(*k.kind[0]);
    return w && w->art == Wertart::Verweis && (w = gefolgt(w)) && alsZahl(*w, z);
}

// Any other pure read: `g[i][j]`, `s.v[i]`, `*v[i]`.
bool Deuter::zahlGelesen(Deuter& d, Schritt& k, Zahl& z) {
    const Wert* w = d.reinLesen(k);
    return w && (w = gefolgt(w)) && alsZahl(*w, z);
}

// One instance per operator, so that the rule's dispatch on the operator
// happens when compiling; for i64 and f64, the commonest types, also one
// per type, so that the rule's dispatch on the type folds away too (art
// Keine: the node's type, looked up at run time).
template <Operator op, Zahlart art, bool blaetter>
bool Deuter::zahlRechnen(Deuter& d, Schritt& k, Zahl& z) {
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    Zahl b;
    if (blaetter) {
        if (!alsZahl(*d.blatt(links), z) || !alsZahl(*d.blatt(rechts), b) || z.ganz != b.ganz) return false;
    } else if (!d.zahlLesen(links, z) || !d.zahlLesen(rechts, b) || z.ganz != b.ganz) {
        return false;
    }
    if (art == Zahlart::F64 ? !z.ganz : art == Zahlart::Keine && !z.ganz) {
        z.k = zahlen::komma(op, z.k, b.k);
        return true;
    }
    if (!z.ganz) return false;
    const Zahlart typ = art == Zahlart::Keine ? k.zahlart : art;
    return zahlen::ganz(op, z.g, b.g, typ, z.g) == zahlen::Ganzbefund::Gut;
}

template <Operator op>
Zahlweg Deuter::zahlRechnenFuer(Zahlart art, bool blaetter) {
    if (blaetter) {
        if (art == Zahlart::I64) return zahlRechnen<op, Zahlart::I64, true>;
        if (art == Zahlart::F64) return zahlRechnen<op, Zahlart::F64, true>;
        return zahlRechnen<op, Zahlart::Keine, true>;
    }
    if (art == Zahlart::I64) return zahlRechnen<op, Zahlart::I64, false>;
    if (art == Zahlart::F64) return zahlRechnen<op, Zahlart::F64, false>;
    return zahlRechnen<op, Zahlart::Keine, false>;
}

bool Deuter::zahlNegiert(Deuter& d, Schritt& k, Zahl& z) {
    if (!d.zahlLesen(*k.kind[0], z)) return false;
    if (z.ganz) return zahlen::negiert(z.g, k.zahlart, z.g);
    z.k = -z.k;
    return true;
}

bool Deuter::zahlUmgewandelt(Deuter& d, Schritt& k, Zahl& z) {
    return d.zahlLesen(*k.kind[0], z) && zahlen::umwandeln(k.umwandlungsziel, k.zahlart, z);
}

// `v.len()` of a Vec or String read without side effects.
bool Deuter::zahlLaenge(Deuter& d, Schritt& k, Zahl& z) {
    const Wert* w = d.reinLesen(*k.kind[0]);
    if (!w || !(w = gefolgt(w))) return false;
    z.ganz = true;
    if (w->art == Wertart::Vec) {
        z.g = int64_t(w->inhalt->elemente.size());
        return true;
    }
    if (w->art == Wertart::Text) {
        z.g = int64_t(w->inhalt->text.size());
        return true;
    }
    return false;
}

// `x.sqrt()`, `x.abs()`, `x.powi(n)`, `a.max(b)` and their kin.
bool Deuter::zahlAusMethode(Deuter& d, Schritt& k, Zahl& z) {
    Zahl w;
    if (!d.zahlLesen(*k.kind[0], w)) return false;
    Zahl h;
    if (k.kinder.size() == 2) {
        if (!d.zahlLesen(*k.kind[1], h)) return false;
    }
    return zahlen::methode(k.methode, k.zahlart, w, h, z) == zahlen::Ganzbefund::Gut;
}

Zahlweg Deuter::zahlwegWaehlen(Schritt& k) {
    auto hatWeg = [&k](size_t i) { return k.kinder.size() > i && k.kinder[i]->zahlweg != nullptr; };
    // The shape of `x[..]` or `x.feld`: on a variable, on an element of a
    // variable, or anything else.
    auto variable = [](const Schritt& s) { return s.art == Knotenart::Name && s.platz >= 0; };
    auto waehle = [&](Zahlweg aufVariable, Zahlweg aufElement) -> Zahlweg {
        if (!k.rein) return nullptr;
        const Schritt& vorn = *k.kind[0];
        if (variable(vorn)) return aufVariable;
        if (vorn.art == Knotenart::Index && variable(*vorn.kind[0])) return aufElement;
        return zahlGelesen;
    };
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
        alsZahl(k.literal, k.konstante);
        return zahlLiteral;
    case Knotenart::Name:
        // A constant that is no number (a `const` bool or text) has no number way.
        if (istKonstante(k)) return alsZahl(k.literal, k.konstante) ? zahlLiteral : nullptr;
        if (!variable(k)) return nullptr;
        return k.inZelle ? zahlZellname : zahlName;
    case Knotenart::Index: return waehle(zahlElement, zahlElementElement);
    case Knotenart::Feldzugriff: return waehle(zahlFeld, zahlElementFeld);
    case Knotenart::Aufloesung:
        if (!k.rein) return nullptr;
        return variable(*k.kind[0]) ? zahlAufgeloest : zahlGelesen;
    case Knotenart::Zweistellig:
        k.blaetter = k.kinder.size() == 2 && istBlatt(*k.kind[0]) && istBlatt(*k.kind[1]);
        if (!zahlen::istRechnung(k.op) || !hatWeg(0) || !hatWeg(1)) return nullptr;
        switch (k.op) {
        case Operator::Plus: return zahlRechnenFuer<Operator::Plus>(k.zahlart, k.blaetter);
        case Operator::Minus: return zahlRechnenFuer<Operator::Minus>(k.zahlart, k.blaetter);
        case Operator::Mal: return zahlRechnenFuer<Operator::Mal>(k.zahlart, k.blaetter);
        case Operator::Durch: return zahlRechnenFuer<Operator::Durch>(k.zahlart, k.blaetter);
        default: return zahlRechnenFuer<Operator::Rest>(k.zahlart, k.blaetter);
        }
    case Knotenart::Einstellig: return k.op == Operator::Minus && hatWeg(0) ? zahlNegiert : nullptr;
    case Knotenart::Umwandlung:
        return k.umwandlungsziel != Umwandlungsziel::Keins && hatWeg(0) ? zahlUmgewandelt : nullptr;
    case Knotenart::Methodenaufruf: {
        if (k.methode == Methode::Len && k.kinder.size() == 1 && k.kind[0]->rein) return zahlLaenge;
        if (!hatWeg(0) || k.kinder.size() > 2 || (k.kinder.size() == 2 && !hatWeg(1))) return nullptr;
        return zahlen::istZahlMethode(k.methode) ? zahlAusMethode : nullptr;
    }
    default: return nullptr;
    }
}
