// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Places: what a variable, `v[i]`, `s.feld` or `*r` stands for when it is
// written to, mutated or borrowed with `&mut` (E0594 writing through `&`,
// E0608, E0609, E0614, E0070), and the target of a reference.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/feldsuche.h"

// Gives the slot a reference cell points to. When the cell has no slot any more, it reports an
// index panic with the holder's present field or element count (which count depends on `feld`) and
// the position the cell recorded.
Wert* Deuter::zielPlatz(Zelle* z, Schritt& k) {
    if (Wert* p = z->platz()) return p;
    // The element a `&mut v[i]` points to has gone (the Vec shrank since).
    Inhalt* i = z->behaelter.inhalt;
    indexPanik(k, z->feld ? i->feldwerte.size() : i->elemente.size(), z->stelle);
}

// Looks through exactly one level of reference. Any other value, or a reference without a target,
// comes back unchanged, so a reference to a reference yields the inner reference.
const Wert& Deuter::zielwert(const Wert& w, Schritt& k) {
    if (w.art != Wertart::Verweis || !w.ziel()) return w;
    return *zielPlatz(w.ziel(), k);
}

// Resolves a place expression into an Ort. `platz` is the slot to write; `zelle` is set when the
// path went through a reference; `halter`, `stelle` and `feld` name the container and position
// that later reference cells record.
Deuter::Ort Deuter::ortAufloesen(Schritt& k) {
    Ort ort;
    switch (k.art) {
    case Knotenart::Name:
        if (k.platz < 0) fehlerAn(k, "error[E0425]: `" + k.text + "` gibt es hier nicht");
        // A negative `platz` means the resolver found no variable of that name.
        ort.platz = &platzVon(k);
        return ort;
    case Knotenart::Index:
    case Knotenart::Feldzugriff: {
        ort = ortAufloesen(*k.kind[0]);
        if (sprung_ != Sprung::Keiner) return Ort();
        // The base value is kept in `w` and finally moved into `ort.halter`, so the Ort holds the
        // container that the returned slot lies in.
        Wert w = *ort.platz;
        Zelle* teil = nullptr;  // a slice cell followed here
        if (w.art == Wertart::Verweis && w.ziel()) {
            // Writing through a shared `&` is rejected before the index expression is evaluated.
            if (!w.veraenderlich)
                fehlerAn(k, "error[E0594]: das ist eine gemeinsame Ausleihe `&` -- schreiben darf nur, wer `&mut` "
                            "bekommen hat");
            ort.zelle = ZelleRef(w.ziel());
            if (w.ziel()->quellAnfang >= 0) teil = w.ziel();
            Wert ziel = *zielPlatz(w.ziel(), k);
            w = std::move(ziel);
            ort.durchVerweis = true;
        }
        if (k.art == Knotenart::Index) {
            if (w.art != Wertart::Vec)
                fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
            Wert i = auswerten(*k.kind[1], false);
            if (sprung_ != Sprung::Keiner) return Ort();
            if (i.art != Wertart::Ganzzahl)
                fehlerAn(k, "error[E0308]: ein Index ist `usize`, hier steht `" + typname(i) + "`");
            Elemente& elemente = w.inhalt->elemente;
            // Index 3 on a Vec of 3 elements panics here with length 3 and index 3; negative
            // indices panic the same way.
            if (i.zahl_ < 0 || uint64_t(i.zahl_) >= elemente.size()) indexPanik(k, elemente.size(), i.zahl_);
            if (teil) {
                teilzelle_ = teil;
                teilstelle_ = size_t(i.zahl_);
            }
            // When the elements give no direct slot, the element is read into the single member
            // `elementPuffer_`. The next such resolution overwrites it.
            ort.platz = elemente.platz(size_t(i.zahl_));
            if (!ort.platz) {
                elementPuffer_ = elemente.lesen(size_t(i.zahl_));
                ort.platz = &elementPuffer_;
            }
            ort.stelle = int32_t(i.zahl_);
            ort.feld = false;
        } else {
            if (w.art != Wertart::Strukturwert)
                fehlerAn(k, "error[E0609]: `" + k.text + "` gibt es nur an einer Struktur");
            auto& felder = w.inhalt->feldwerte;
            const int32_t gefunden = feldSuchen(felder, k);
            // A negative result of `feldSuchen` is mapped to `felder.size()`, so one check reports
            // the missing field.
            const size_t j = gefunden < 0 ? felder.size() : size_t(gefunden);
            if (j == felder.size())
                fehlerAn(k, "error[E0609]: die Struktur `" + typname(w) + "` hat kein Feld `" + k.text + "`");
            ort.platz = &felder[j].wert;
            ort.stelle = int32_t(j);
            ort.feld = true;
        }
        ort.halter = std::move(w);
        return ort;
    }
    case Knotenart::Aufloesung: {
        Wert r = auswerten(*k.kind[0], false);
        if (sprung_ != Sprung::Keiner) return Ort();
        if (r.art != Wertart::Verweis || !r.ziel())
            fehlerAn(k, "error[E0614]: nur ein Verweis lässt sich mit `*` auflösen");
        if (!r.veraenderlich)
            fehlerAn(k, "error[E0594]: das ist eine gemeinsame Ausleihe `&` -- schreiben darf nur `&mut`");
        Zelle* z = r.ziel();
        ort.zelle = ZelleRef(z);
        ort.platz = zielPlatz(z, k);
        // A holder is taken only when the cell records a position, that is, when it points at an
        // element or field.
        if (z->stelle >= 0) ort.halter = z->behaelter;
        ort.stelle = z->stelle;
        ort.feld = z->feld;
        ort.durchVerweis = true;
        return ort;
    }
    // Any other node kind is no place.
    default: fehlerAn(k, "error[E0070]: hierhin lässt sich nichts zuweisen");
    }
}
