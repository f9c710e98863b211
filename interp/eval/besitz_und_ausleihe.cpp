// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a variable and borrowing with `&` and `&mut`. Whether a value may
// be used, written or borrowed (E0382, E0384, E0596, E0499, E0502, E0505,
// E0506) is decided before the run, in check/; what is left here is what a
// value itself tells: `&mut` through a shared `&` (E0596), `*` on something
// that is no reference (E0614).
#include "eval/deuter.h"

#include "eval/diagnose.h"

Wert Deuter::nameLesen(Schritt& k, bool verschiebend) {
    if (k.platz >= 0) {
        // A Copy value with contents handed on: a copy of its own, the
        // original stays. A mere read (a match's scrutinee) sees the original.
        if (k.kopieren && verschiebend) return klonen(platzVon(k));
        return platzVon(k);
    }
    if (istKonstante(k)) return k.literal;
    // A `const` item whose value is made anew at each use, as Rust inlines it.
    if (k.kind[0]) return auswerten(*k.kind[0], true);
    fehlerAn(k, "error[E0425]: `" + k.text + "` gibt es hier nicht");
}

// A variable borrowed as a whole: a reference to its cell.
Wert& Deuter::neueVariablenzelle(Wert& s) {
    if (s.art != Wertart::Verweis || s.zielzelle->refs != 1) s = verweis(neueZelle(Wert()), true);
    return s.zielzelle->wert;
}

Wert Deuter::ausleihenVon(Schritt& x, bool mut, Schritt& k) {
    if (x.art == Knotenart::Index && x.kind[1]->art == Knotenart::Bereich) return teilstueckAusleihen(x, mut, k);
    if (x.art == Knotenart::Name) {
        if (x.platz < 0) fehlerAn(k, "error[E0425]: `" + x.text + "` gibt es hier nicht");
        Wert& s = rahmen_[x.platz];
        if (x.inZelle && s.art == Wertart::Verweis) return verweis(ZelleRef(s.zielzelle), mut);
        // Not borrowed where the resolver looked (the operand of a `&`
        // always is): a reference to a copy still reads the value.
        return verweis(neueZelle(s), mut);
    }
    if (x.art == Knotenart::Index || x.art == Knotenart::Feldzugriff) {
        // `&` or `&mut` on an element or field of a variable points at that
        // very slot; a pure place is found without building an Ort.
        if (x.rein) {
            Stelle stelle;
            if (reinerOrt(x, mut, &stelle) && stelle.behaelter) {
                ZelleRef zelle = neueZelle(Wert());
                zelle->behaelter = *stelle.behaelter;
                zelle->stelle = stelle.index;
                zelle->feld = stelle.feld;
                return verweis(std::move(zelle), mut);
            }
        }
        const Schritt* wurzel = &x;
        while (wurzel->art == Knotenart::Index || wurzel->art == Knotenart::Feldzugriff) wurzel = wurzel->kinder[0];
        // A `&` that is no pure place reads its value as any read does.
        if (mut && (wurzel->art == Knotenart::Name || wurzel->art == Knotenart::Aufloesung)) {
            Ort ort = ortAufloesen(x);
            SPRUNG_PRUEFEN();
            ZelleRef zelle = neueZelle(Wert());
            zelle->behaelter = ort.halter;
            zelle->stelle = ort.stelle;
            zelle->feld = ort.feld;
            return verweis(zelle, true);
        }
    }
    if (x.art == Knotenart::Aufloesung) {
        // `&*r` and `&mut *r` borrow again what r points to.
        Wert r = auswerten(*x.kind[0], false);
        SPRUNG_PRUEFEN();
        if (r.art != Wertart::Verweis || !r.ziel())
            fehlerAn(x, "error[E0614]: nur ein Verweis lässt sich mit `*` auflösen");
        if (mut && !r.veraenderlich)
            fehlerAn(k, "error[E0596]: hinter einer gemeinsamen Ausleihe `&` gibt es kein `&mut`");
        return verweis(ZelleRef(r.ziel()), mut);
    }
    Wert w = auswerten(x, false);
    SPRUNG_PRUEFEN();
    return verweis(neueZelle(std::move(w)), mut);
}
