// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Slices `v[a..b]`, `v[a..]`, `v[..b]`, `v[..]` of a Vec, an array or a
// slice. A shared slice is a copy of its elements: while it lives the borrow
// rules let nobody change them, so it cannot be told from a view. A `&mut`
// slice is a cell holding a copy; every write through it (an assignment, a
// mutating method) goes on to the Vec at once, and the rest when it goes
// (see Zelle), so the Vec is current as soon as the slice's borrow ends.
#include "eval/deuter.h"

#include <cstdio>

#include "eval/diagnose.h"

namespace {

[[noreturn]] __attribute__((noinline, cold)) void bereichsPanik(const Schritt& k, const char* vorlage,
                                                                 unsigned long long a, unsigned long long b) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, vorlage, a, b);
    fehlerAn(k, std::string("panicked: ") + puffer);
}

// Elements von..bis of the Vec v as a Vec of their own, laid out as v's are.
Wert teilKopie(const Wert& v, size_t von, size_t bis) {
    const Elemente& quelle = v.inhalt->elemente;
    Wert teil = leererVec(quelle.ablage());
    teil.inhalt->elemente.reservieren(bis - von);
    for (size_t i = von; i < bis; ++i) teil.inhalt->elemente.anhaengen(quelle.lesen(i));
    return teil;
}

}  // namespace

bool Deuter::grenzwerte(Schritt& bereich, Schritt& k, uint64_t grenze[2]) {
    size_t kind = 0;
    for (int seite = 0; seite < 2; ++seite) {
        if (seite == 0 ? bereich.ohneAnfang : bereich.ohneEnde) continue;
        Wert g = auswerten(*bereich.kind[kind++], false);
        if (sprung_ != Sprung::Keiner) return false;
        grenze[seite] = uint64_t(zielwert(g, k).zahl());
    }
    return true;
}

bool Deuter::grenzen(Schritt& bereich, size_t laenge, size_t& von, size_t& bis) {
    uint64_t grenze[2] = {0, laenge};
    if (!grenzwerte(bereich, bereich, grenze)) return false;
    const uint64_t anfang = grenze[0];
    uint64_t schluss = grenze[1];
    if (bereich.einschliesslich && !bereich.ohneEnde) {
        if (schluss == UINT64_MAX) bereichsPanik(bereich, "attempted to index slice up to maximum usize", 0, 0);
        ++schluss;
    }
    if (bereich.ohneEnde && anfang > laenge)
        bereichsPanik(bereich, "range start index %llu out of range for slice of length %llu", anfang, laenge);
    if (anfang > schluss) bereichsPanik(bereich, "slice index starts at %llu but ends at %llu", anfang, schluss);
    if (schluss > laenge)
        bereichsPanik(bereich, "range end index %llu out of range for slice of length %llu", schluss, laenge);
    von = size_t(anfang);
    bis = size_t(schluss);
    return true;
}

Wert Deuter::teilstueckLesen(Schritt& k) {
    Wert b = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    while (b.art == Wertart::Verweis && b.ziel()) {
        Wert ziel = *zielPlatz(b.ziel(), k);
        b = std::move(ziel);
    }
    if (b.art == Wertart::Text) return textAusschnitt(k, b);
    if (b.art != Wertart::Vec) fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
    size_t von = 0, bis = 0;
    if (!grenzen(*k.kind[1], b.elemente().size(), von, bis)) return Wert();
    return teilKopie(b, von, bis);
}

Wert Deuter::teilstueckAusleihen(Schritt& x, bool mut, Schritt& k) {
    if (!mut) {
        Wert teil = teilstueckLesen(x);
        SPRUNG_PRUEFEN();
        if (teil.art == Wertart::Text) return teil;  // a `&str` is its text
        return verweis(neueZelle(std::move(teil)), false);
    }
    Ort ort = ortAufloesen(*x.kind[0]);
    SPRUNG_PRUEFEN();
    Wert* quelle = ort.platz;
    Zelle* oberteil = nullptr;  // the slice cell sliced again, if any
    while (quelle->art == Wertart::Verweis && quelle->ziel()) {
        Zelle* z = quelle->ziel();
        oberteil = z->quellAnfang >= 0 ? z : nullptr;
        quelle = zielPlatz(z, k);
    }
    if (quelle->art != Wertart::Vec)
        fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
    size_t von = 0, bis = 0;
    if (!grenzen(*x.kind[1], quelle->elemente().size(), von, bis)) return Wert();
    ZelleRef zelle = neueZelle(teilKopie(*quelle, von, bis));
    zelle->quelle = *quelle;
    zelle->quellAnfang = int32_t(von);
    if (oberteil) zelle->oberteil = ZelleRef(oberteil);
    return verweis(std::move(zelle), true);
}
