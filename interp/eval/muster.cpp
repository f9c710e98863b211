// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// `match`: the arms in order, patterns by value, `|` alternatives and `_`;
// E0004 when no arm matches.
#include "eval/deuter.h"

#include "eval/diagnose.h"

namespace {

// A pattern value matches when it has the scrutinee's kind and equals it.
bool gleichImMuster(const Wert& m, const Wert& w) {
    if (m.art != w.art) return false;
    switch (w.art) {
    case Wertart::Ganzzahl: return m.zahl_ == w.zahl_;
    case Wertart::Kommazahl: return m.kommazahl_ == w.kommazahl_;
    case Wertart::Wahrheitswert: return m.wahr == w.wahr;
    case Wertart::Text: return m.text() == w.text();
    default: return false;
    }
}

}  // namespace

Wert Deuter::matchAuswerten(Schritt& k) {
    Wert s = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    // A reference is compared by what it points to, as `==` does.
    if (s.art == Wertart::Verweis && s.ziel()) {
        Wert ziel = *zielPlatz(s.ziel(), k);
        s = std::move(ziel);
    }
    for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
        Schritt& muster = *k.kinder[i];
        if (muster.bindet) neuerPlatz(muster) = s;
        bool getroffen = muster.bindet || passt(muster, s);
        SPRUNG_PRUEFEN();
        if (!getroffen) continue;
        Schritt& arm = *k.kinder[i + 1];
        if (arm.art == Knotenart::Block && !arm.wildcard) return blockAusfuehren(arm);
        return auswerten(arm, true);
    }
    fehlerAn(k, "error[E0004]: `match` deckt nicht alle Fälle ab -- in Rust muss jeder mögliche Wert getroffen "
                "sein, notfalls mit `_`");
}

bool Deuter::passt(Schritt& muster, const Wert& w) {
    if (muster.wildcard) return true;
    if (muster.art == Knotenart::Ganzzahl || muster.art == Knotenart::Kommazahl ||
        muster.art == Knotenart::Wahrheitswert)
        return gleichImMuster(muster.literal, w);
    if (muster.art == Knotenart::Zweistellig && muster.op == Operator::Alternative) {
        if (passt(*muster.kind[0], w)) return true;
        if (sprung_ != Sprung::Keiner) return false;
        return passt(*muster.kind[1], w);
    }
    Wert m = auswerten(muster, false);
    if (sprung_ != Sprung::Keiner) return false;
    return gleichImMuster(zielwert(m, muster), w);
}
