// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Storage places of variables.
#pragma once

#include <cstdint>
#include <string>

#include "eval/speicher.h"
#include "eval/wert.h"

// What a reference points to: a variable's cell (for a variable that is
// borrowed as a whole), an anonymous cell behind a reference to a
// temporary, or a place cell stands behind a `&mut` to an element or field and
// reads and writes that slot of its container.
struct Zelle {
    uint32_t refs = 0;
    bool feld = false;  // place cell: `stelle` indexes feldwerte, else elemente
    int32_t stelle = -1;  // >= 0 only for a place cell
    Wert wert;
    Wert behaelter;  // place cell: the Vec or struct holding the slot
    // Slice cell (`&mut v[a..b]`): `wert` is a Vec of the elements of the
    // Vec `quelle` from `quellAnfang` on, written back when the cell goes;
    // while it lives the borrow rules keep everyone else from `quelle`.
    Wert quelle;
    int32_t quellAnfang = -1;
    // A slice of a slice: the slice cell `quelle` belongs to, to which a
    // write is handed on in turn.
    Ref<Zelle> oberteil;

    // The slot holding the current value; null when a place cell's element
    // no longer exists. A packed element has no slot of its own: the cell
    // holds a copy, which a write through it hands on with zurueckschreiben.
    __attribute__((always_inline)) Wert* platz() {
        if (stelle < 0) return &wert;
        Inhalt* i = behaelter.inhalt;
        if (feld) return size_t(stelle) < i->feldwerte.size() ? &i->feldwerte[stelle].wert : nullptr;
        Elemente& e = i->elemente;
        if (size_t(stelle) >= e.size()) return nullptr;
        if (Wert* p = e.platz(size_t(stelle))) return p;
        return gepacktLesen();
    }
    Wert* gepacktLesen();
    // Stores what was written through platz() into a packed element.
    void zurueckschreiben() {
        if (stelle >= 0 && !feld) behaelter.inhalt->elemente.zurueckschreiben(size_t(stelle), wert);
    }

    static void* operator new(std::size_t);
    static void operator delete(void*);
};

extern Vorrat<sizeof(Zelle)> zellenVorrat;
inline void* Zelle::operator new(std::size_t) { return zellenVorrat.holen(); }
inline void Zelle::operator delete(void* p) { zellenVorrat.zurueck(p); }
// Writes a slice cell's elements back to the Vec they came from.
void teilZurueckschreiben(Zelle* z);
// Writes element i of a slice cell back at once, so that the Vec shows a
// write through the slice as soon as the slice's borrow may have ended.
void teilElementZurueckschreiben(Zelle* z, size_t i);
inline void freigeben(Zelle* z) {
    if (z->quellAnfang >= 0) teilZurueckschreiben(z);
    delete z;
}

inline void Wert::festhalten() {
    if (art == Wertart::Verweis)
        ++zielzelle->refs;
    else
        ++inhalt->refs;
}
inline void Wert::loslassen() {
    if (art == Wertart::Verweis) {
        if (--zielzelle->refs == 0) freigeben(zielzelle);
    } else if (--inhalt->refs == 0) {
        freigeben(inhalt);
    }
}

inline ZelleRef neueZelle(Wert wert) {
    Zelle* z = new Zelle;
    z->wert = std::move(wert);
    return ZelleRef(z);
}
