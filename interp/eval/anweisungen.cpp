// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `let` (with its type check), assignment and compound assignment, and
// `return`.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/letpruefung.h"

Wert Deuter::letAusfuehren(Schritt& k) {
    Wert w = auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    switch (letPruefen(k.annotation, w.art == Wertart::Ganzzahl, w.art == Wertart::Kommazahl)) {
    case LetBefund::Passt: break;
    case LetBefund::GanzStattKomma:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz +
                        "`, der Wert ist aber eine Ganzzahl. In Rust ist `0` nicht `0.0` -- schreibe den "
                        "Punkt hin");
    case LetBefund::KommaStattGanz:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz + "`, der Wert ist aber eine Kommazahl");
    }
    stapel_[basis_ + size_t(k.platz)] = neueZelle(&k.text, std::move(w), k.mut);
    return Wert();
}

Wert Deuter::zuweisen(Schritt& k) {
    Schritt& ziel = *k.kind[0];
    Wert w;
    Zahl z;
    if (zahlLesen(*k.kind[1], z)) {
        w = zahlwert(z);
    } else {
        w = auswerten(*k.kind[1], true);
        SPRUNG_PRUEFEN();
    }
    // A variable, the common target, is its own place.
    Zelle* zelle = ziel.art == Knotenart::Name ? zelleVon(ziel) : nullptr;
    Wert* platz;
    Ort ort;
    if (zelle) {
        if (zelle->schreibenPruefen()) schreibPruefung(k, zelle);
        platz = &zelle->wert;
    } else {
        ort = ortAufloesen(ziel);
        SPRUNG_PRUEFEN();
        zelle = ort.zelle.get();
        if (!ort.durchVerweis) schreibPruefung(k, zelle);
        platz = ort.platz;
    }
    if (k.op != Operator::Keiner) {
        Wert neu = rechnen(k.op, *platz, w, k, true);
        *platz = std::move(neu);
    } else {
        *platz = std::move(w);
    }
    zelle->verschoben = false;
    return Wert();
}

Wert Deuter::zurueckkehren(Schritt& k) {
    Wert w = k.kinder.empty() ? Wert() : auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    rueckgabe_ = std::move(w);
    sprung_ = Sprung::Rueckkehr;
    return Wert();
}
