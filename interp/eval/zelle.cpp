// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/zelle.h"

#include "eval/speicher.h"

// Every Zelle is taken from and given back to this pool by its operator new and delete.
Vorrat<sizeof(Zelle)> zellenVorrat;

// Copies the packed element into `wert` and hands out that copy; a write to it reaches the Vec
// only through zurueckschreiben.
Wert* Zelle::gepacktLesen() {
    wert = behaelter.inhalt->elemente.lesen(size_t(stelle));
    return &wert;
}

// Index i of the slice is index quellAnfang + i of quelle, and that index is passed on to the
// parent slice: quellAnfang 2 and i 1 write quelle[3], then the parent's element 3; an index past
// either end does nothing.
void teilElementZurueckschreiben(Zelle* z, size_t i) {
    if (z->quelle.art != Wertart::Vec) return;
    const Elemente& teil = z->wert.elemente();
    Elemente& ziel = z->quelle.inhalt->elemente;
    const size_t j = size_t(z->quellAnfang) + i;
    if (i >= teil.size() || j >= ziel.size()) return;
    ziel.setzen(j, teil.lesen(i));
    if (z->oberteil) teilElementZurueckschreiben(z->oberteil.get(), j);
}

void teilZurueckschreiben(Zelle* z) {
    if (z->quelle.art != Wertart::Vec) return;
    const Elemente& teil = z->wert.elemente();
    Elemente& ziel = z->quelle.inhalt->elemente;
    for (size_t i = 0; i < teil.size() && size_t(z->quellAnfang) + i < ziel.size(); ++i)
        ziel.setzen(size_t(z->quellAnfang) + i, teil.lesen(i));
    if (z->oberteil) teilZurueckschreiben(z->oberteil.get());
}
