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
    if (k.kopieren) w = klonen(w);
    neuerPlatz(k) = std::move(w);
    return Wert();
}

Wert Deuter::zuweisen(Schritt& k) {
    Schritt& ziel = *k.kind[0];
    Zahl z;
    const bool zahl = zahlLesen(*k.kind[1], z);
    Wert w;
    if (zahl) {
        w = zahlwert(z);
    } else {
        w = auswerten(*k.kind[1], true);
        SPRUNG_PRUEFEN();
    }
    teilzelle_ = nullptr;  // set again by the target, if it lies in a slice
    // A variable or a pure place (`v[i]`, `p.x`, `*r`), the common targets,
    // are found without building an Ort.
    Wert* platz = nullptr;
    Stelle stelle;
    if (ziel.art == Knotenart::Name) {
        if (ziel.platz >= 0) platz = &platzVon(ziel);
    } else if (ziel.rein) {
        // Only a place whose type a Vec packs can be a packed element.
        platz = reinerOrt(ziel, true, ziel.ablage != Ablage::Werte ? &stelle : nullptr);
    }
    if (!platz) return ortZuweisen(k, std::move(w), zahl ? &z : nullptr);
    if (stelle.gepackt) {
        // `=` stores into the element; `op=` works on its copy.
        Elemente& elemente = stelle.behaelter->inhalt->elemente;
        const size_t i = size_t(stelle.index);
        Zahl alt;
        if (k.op == Operator::Keiner) {
            if (!zahl || !elemente.zahlSetzen(i, z)) elemente.setzen(i, std::move(w));
        } else if (!zahl || !elemente.zahlLesen(i, alt) || !zahlen::zuweisend(k.op, k.zahlart, alt, z) ||
                   !elemente.zahlSetzen(i, alt)) {
            Wert element = elemente.lesen(i);
            zuweisenAn(k, element, std::move(w), zahl ? &z : nullptr);
            elemente.zurueckschreiben(i, element);
        }
        teilSchreiben();
        return Wert();
    }
    zuweisenAn(k, *platz, std::move(w), zahl ? &z : nullptr);
    teilSchreiben();
    return Wert();
}

// Any other target, resolved as a place with all its diagnostics.
__attribute__((noinline)) Wert Deuter::ortZuweisen(Schritt& k, Wert w, const Zahl* zahl) {
    Ort ort = ortAufloesen(*k.kind[0]);
    SPRUNG_PRUEFEN();
    zuweisenAn(k, *ort.platz, std::move(w), zahl);
    ort.zurueckschreiben();
    teilSchreiben();
    return Wert();
}

// `=` or `op=` of w into the place; `zahl` is w's number when the right
// side was computed as one. A number of the same kind as the place's is
// combined in place; everything else, with its diagnostics, goes through
// the operator rule.
void Deuter::zuweisenAn(Schritt& k, Wert& platz, Wert&& w, const Zahl* zahl) {
    if (k.op == Operator::Keiner) {
        platz = std::move(w);
        return;
    }
    if (zahl) {
        if (zahl->ganz && platz.art == Wertart::Ganzzahl) {
            if (zahlen::ganz(k.op, platz.zahl_, zahl->g, k.zahlart, platz.zahl_) == zahlen::Ganzbefund::Gut) return;
        } else if (!zahl->ganz && platz.art == Wertart::Kommazahl) {
            platz.kommazahl_ = zahlen::komma(k.op, platz.kommazahl_, zahl->k);
            return;
        }
    }
    Wert neu = rechnen(k.op, platz, w, k, true);
    platz = std::move(neu);
}

Wert Deuter::zurueckkehren(Schritt& k) {
    Wert w = k.kinder.empty() ? Wert() : auswerten(*k.kind[0], true);
    // The body's last statement: its value is the body's value already.
    if (k.amEnde) return w;
    SPRUNG_PRUEFEN();
    rueckgabe_ = std::move(w);
    sprung_ = Sprung::Rueckkehr;
    return Wert();
}
