// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `let` (with its type check), assignment and compound assignment, and
// `return`.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/letpruefung.h"
#include "eval/schnellpfad.h"

WertRef Deuter::letAusfuehren(Schritt& k) {
    WertRef w = auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    switch (letPruefen(k.annotation, w->art == Wertart::Ganzzahl, w->art == Wertart::Kommazahl)) {
    case LetBefund::Passt: break;
    case LetBefund::GanzStattKomma:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz +
                        "`, der Wert ist aber eine Ganzzahl. In Rust ist `0` nicht `0.0` -- schreibe den "
                        "Punkt hin");
    case LetBefund::KommaStattGanz:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz + "`, der Wert ist aber eine Kommazahl");
    }
    stapel_[basis_ + size_t(k.platz)] = neueZelle(&k.text, std::move(w), k.mut);
    return einheit();
}

WertRef Deuter::zuweisen(Schritt& k) {
    Schritt& ziel = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    WertRef w;
    if (rechts.zahlweg) {
        // `x = a * b` or `v[i] += a`: the right side is computed without a
        // value, and a number only its place holds is changed in place.
        Zahl z;
        if (zahlLesen(rechts, z)) {
            if (ziel.rein) {
                Zelle* wurzel = nullptr;
                bool durchVerweis = false;
                WertRef* platz = nullptr;
                if (ziel.art == Knotenart::Name) {
                    wurzel = zelleVon(ziel);
                    if (wurzel) platz = &wurzel->wert;
                } else {
                    platz = schnellPlatz(ziel, wurzel, durchVerweis);
                }
                if (platz) {
                    if (!durchVerweis && wurzel->schreibenPruefen()) schreibPruefung(k, wurzel);
                    if (k.op == Operator::Keiner) {
                        if (!imPlatzSetzen(platz->get(), z)) *platz = zahlwert(z);
                        wurzel->verschoben = false;
                        return einheit();
                    }
                    if (imPlatzRechnen(k, platz->get(), z)) {
                        wurzel->verschoben = false;
                        return einheit();
                    }
                }
            }
            w = zahlwert(z);
        }
    }
    if (!w) {
        w = auswerten(rechts, true);
        SPRUNG_PRUEFEN();
    }
    if (ziel.art == Knotenart::Name) {
        if (Zelle* z = zelleVon(ziel)) {
            if (z->schreibenPruefen())
                schreibPruefung(k, z);
            if (k.op != Operator::Keiner) {
                if (imPlatzRechnen(k, z->wert.get(), w.get())) return einheit();
                w = rechnen(k.op, z->wert.get(), w.get(), k, true);
            }
            z->wert = std::move(w);
            z->verschoben = false;
            return einheit();
        }
    }
    if (ziel.rein) {
        Zelle* wurzel = nullptr;
        bool durchVerweis = false;
        if (WertRef* platz = schnellPlatz(ziel, wurzel, durchVerweis)) {
            if (!durchVerweis &&
                wurzel->schreibenPruefen())
                schreibPruefung(k, wurzel);
            if (k.op != Operator::Keiner) {
                if (!imPlatzRechnen(k, platz->get(), w.get()))
                    *platz = rechnen(k.op, platz->get(), w.get(), k, true);
            } else {
                *platz = std::move(w);
            }
            wurzel->verschoben = false;
            return einheit();
        }
    }
    Ort ort = ortAufloesen(ziel);
    SPRUNG_PRUEFEN();
    Zelle* z = ort.zelle.get();
    if (!ort.durchVerweis) schreibPruefung(k, z);
    if (k.op != Operator::Keiner) {
        if (imPlatzRechnen(k, ort.platz->get(), w.get())) {
            z->verschoben = false;
            return einheit();
        }
        w = rechnen(k.op, ort.platz->get(), w.get(), k, true);
    }
    *ort.platz = std::move(w);
    z->verschoben = false;
    return einheit();
}

WertRef Deuter::zurueckkehren(Schritt& k) {
    WertRef w = k.kinder.empty() ? einheit() : auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    rueckgabe_ = std::move(w);
    sprung_ = Sprung::Rueckkehr;
    return WertRef();
}
