// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns at run time: `match` (arms in order, guards), `if let`,
// `while let`, `let` with a pattern and `?`. A pattern that is no binding
// looks through references and binds what it finds inside by reference,
// as the type check decided (default binding modes).
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "front/utf8.h"

namespace {

// A literal pattern matches a value of its kind that equals it.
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

// Where a value stands in an order of numbers or chars (a char by its code point).
bool ordnungswert(const Wert& w, double& d, int64_t& g) {
    if (w.art == Wertart::Ganzzahl) {
        g = w.zahl_;
        d = double(g);
        return true;
    }
    if (w.art == Wertart::Kommazahl) {
        d = w.kommazahl_;
        g = 0;
        return false;
    }
    size_t i = 0;
    g = w.text().empty() ? 0 : int64_t(utf8::lesen(w.text(), i));
    d = double(g);
    return true;
}

}  // namespace

Deuter::Fundort Deuter::fundortVon(Schritt& k) {
    Fundort ort;
    // A variable the resolver gave a cell (a scrutinee always gets one).
    if (k.art == Knotenart::Name && k.platz >= 0 && k.inZelle && rahmen_[k.platz].art == Wertart::Verweis)
        ort.zelle = rahmen_[k.platz].zielzelle;
    return ort;
}

bool Deuter::passt(Schritt& m, const Wert& w, const Fundort& ort, int modus) {
    if (m.wildcard) return true;
    if (m.bindet) {
        if (!m.kinder.empty() && !passt(*m.kind[0], w, ort, modus)) return false;
        Wert wert;
        if (m.verweisBindung || modus) {
            const bool mut = m.verweisBindung ? m.mut : modus == 2;
            if (ort.zelle) {
                wert = verweis(ZelleRef(ort.zelle), mut);
            } else {
                ZelleRef zelle = neueZelle(ort.halter.hatInhalt() ? Wert() : w);
                if (ort.halter.hatInhalt()) {
                    zelle->behaelter = ort.halter;
                    zelle->stelle = ort.stelle;
                    zelle->feld = ort.feld;
                }
                wert = verweis(std::move(zelle), mut);
            }
        } else {
            wert = m.kopieren ? klonen(w) : w;
        }
        neuerPlatz(m) = std::move(wert);
        return true;
    }
    if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative)
        return passt(*m.kind[0], w, ort, modus) || passt(*m.kind[1], w, ort, modus);
    if (w.art == Wertart::Verweis && w.ziel()) {
        // `&p` takes the reference apart; any other pattern looks through it.
        Fundort ziel;
        ziel.zelle = w.ziel();
        const Wert* innen = zielPlatz(w.ziel(), m);
        if (m.art == Knotenart::Ausleihe) return passt(*m.kind[0], *innen, ziel, 0);
        return passt(m, *innen, ziel, w.veraenderlich && modus != 1 ? 2 : 1);
    }
    switch (m.art) {
    case Knotenart::Tupelmuster:
    case Knotenart::Variantenmuster: {
        // A variant, or a struct (`Punkt { x, .. }`) by its name.
        if (m.art == Knotenart::Variantenmuster &&
            ((w.art != Wertart::Variante && w.art != Wertart::Strukturwert) || w.inhalt->strukturname != m.variante))
            return false;
        if (m.kinder.empty()) return true;
        const std::vector<Feldwert>& teile = w.inhalt->feldwerte;
        for (size_t i = 0; i < m.kinder.size(); ++i) {
            Schritt& teil = *m.kinder[i];
            size_t j = i;
            if (teil.feldname)
                for (j = 0; j < teile.size() && teile[j].name != teil.feldname; ++j) {
                }
            if (j >= teile.size()) return false;
            Fundort innen;
            innen.halter = w;
            innen.stelle = int32_t(j);
            innen.feld = true;
            if (!passt(teil, teile[j].wert, innen, modus)) return false;
        }
        return true;
    }
    case Knotenart::Bereich: {
        Wert a = auswerten(*m.kind[0], false);
        if (sprung_ != Sprung::Keiner) return false;
        Wert b = auswerten(*m.kind[1], false);
        if (sprung_ != Sprung::Keiner) return false;
        double x, von, bis;
        int64_t gx, gvon, gbis;
        const bool ganz = ordnungswert(w, x, gx);
        ordnungswert(a, von, gvon);
        ordnungswert(b, bis, gbis);
        if (ganz) return gvon <= gx && (m.einschliesslich ? gx <= gbis : gx < gbis);
        return von <= x && (m.einschliesslich ? x <= bis : x < bis);
    }
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert: return gleichImMuster(m.literal, w);
    default: {
        Wert lit = auswerten(m, false);
        if (sprung_ != Sprung::Keiner) return false;
        return gleichImMuster(zielwert(lit, m), w);
    }
    }
}

Wert Deuter::matchAuswerten(Schritt& k) {
    Wert s = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    const Fundort ort = fundortVon(*k.kind[0]);
    for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
        Schritt& muster = *k.kinder[i];
        bool getroffen;
        if (muster.art == Knotenart::Waechter) {
            getroffen = passt(*muster.kind[0], s, ort, 0);
            SPRUNG_PRUEFEN();
            if (getroffen) getroffen = bedingung(muster, *muster.kind[1], getroffen) && getroffen;
        } else {
            getroffen = passt(muster, s, ort, 0);
        }
        SPRUNG_PRUEFEN();
        if (!getroffen) continue;
        Schritt& arm = *k.kinder[i + 1];
        if (arm.art == Knotenart::Block && !arm.wildcard) return blockAusfuehren(arm);
        return auswerten(arm, true);
    }
    // The type check proved the arms exhaustive.
    fehlerAn(k, "error[E0004]: `match` deckt nicht alle Fälle ab");
}

Wert Deuter::wennLassAuswerten(Schritt& k) {
    Wert s = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    const bool getroffen = passt(*k.kind[0], s, fundortVon(*k.kind[1]), 0);
    SPRUNG_PRUEFEN();
    if (getroffen) return blockAusfuehren(*k.kind[2]);
    if (k.kinder.size() < 4) return Wert();
    Schritt& sonst = *k.kinder[3];
    if (sonst.art == Knotenart::IfLet) return wennLassAuswerten(sonst);
    if (sonst.art == Knotenart::If) return ifAuswerten(sonst);
    return blockAusfuehren(sonst);
}

Wert Deuter::solangeLassAuswerten(Schritt& k) {
    for (;;) {
        Wert s = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        const bool getroffen = passt(*k.kind[0], s, fundortVon(*k.kind[1]), 0);
        SPRUNG_PRUEFEN();
        if (!getroffen) return Wert();
        blockAusfuehren(*k.kind[2]);
        if (schleifenSprung(sprung_)) return Wert();
    }
}

Wert Deuter::lassMusterAusfuehren(Schritt& k) {
    Wert s = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (passt(*k.kind[0], s, fundortVon(*k.kind[1]), 0)) return Wert();
    SPRUNG_PRUEFEN();
    // `let ... else`: the type check made sure that the block leaves.
    if (k.kinder.size() > 2) blockAusfuehren(*k.kind[2]);
    return Wert();
}

Wert Deuter::fragezeichen(Schritt& k) {
    Wert w = auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    const std::string& name = *w.inhalt->strukturname;
    if (name == "Some" || name == "Ok") return w.inhalt->feldwerte[0].wert;
    // None and Err go back to the caller as they are.
    rueckgabe_ = std::move(w);
    sprung_ = Sprung::Rueckkehr;
    return Wert();
}
