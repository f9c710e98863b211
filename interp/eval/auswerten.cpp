// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator: runs statements and blocks, and dispatches each expression
// to its rule; the reads of elements, fields and `*r`, and `if`.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/grenzen.h"
#include "eval/schnellpfad.h"

WertRef Deuter::blockAusfuehren(Schritt& block) {
    WertRef ergebnis = einheit();
    for (auto& kind : block.kinder) {
        anweisung_ = kind;
#ifdef OXLET_SCHRITTGRENZE
        if (++schritte_ > kMaxSchritte) fehlerAn(*kind, "error: zu viele Schritte");
#endif
        // The previous statement's result lives until this one has finished.
        WertRef neu = ausfuehren(*kind);
        if (sprung_ != Sprung::Keiner) {
            ergebnis = nullptr;
            break;
        }
        ergebnis = std::move(neu);
    }
    for (int32_t i = block.platz; i < block.platzEnde; ++i) stapel_[basis_ + size_t(i)] = nullptr;
    return ergebnis;
}

__attribute__((always_inline)) inline WertRef Deuter::ausfuehren(Schritt& k) {
    switch (k.art) {
    case Knotenart::Let: return letAusfuehren(k);
    case Knotenart::Zuweisung: return zuweisen(k);
    case Knotenart::Ausdrucksanweisung: {
        Schritt& ausdruck = *k.kind[0];
        WertRef w = ausdruck.art == Knotenart::If ? ifAuswerten(ausdruck, false) : auswerten(ausdruck, false);
        if (k.wahr) return w;
        SPRUNG_PRUEFEN();
        if (w.get() == vorgefertigt::einheit) return w;  // the common `if` without `else`
        return einheit();
    }
    case Knotenart::While:
    case Knotenart::Loop:
    case Knotenart::For:
        if (k.kernSchleife && kernGesperrt_ == 0) return schleifeMitKern(k);
        return schleifeAusfuehren(k);
    case Knotenart::Break: sprung_ = Sprung::Abbruch; return WertRef();
    case Knotenart::Continue: sprung_ = Sprung::Naechster; return WertRef();
    case Knotenart::Return: return zurueckkehren(k);
    default: return auswerten(k, false);
    }
}

WertRef Deuter::textLiteral(Schritt& k) {
    WertRef t = text(k.text);
    t->ausLiteral = true;
    if (k.zeichen) t->teile().zeichen = true;
    return t;
}

WertRef Deuter::dereferenzieren(Schritt& k) {
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (w->art != Wertart::Verweis || !w->ziel())
        fehlerAn(k, "error[E0614]: nur ein Verweis lässt sich mit `*` auflösen");
    return *zielPlatz(w->ziel(), k);
}

[[noreturn]] void Deuter::bereichFehler(Schritt& k) {
    fehlerAn(k, "error: ein Bereich `a..b` steht hier nur in einem `for`");
}

WertRef Deuter::auswertenVoll(Schritt& k, bool verschiebend) {
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert:
        return WertRef(const_cast<Wert*>(k.literal));
    case Knotenart::Zeichenkette: return textLiteral(k);
    case Knotenart::Name: return nameLesen(k, verschiebend);
    case Knotenart::Aufruf:
        if (k.aufrufart == Aufrufart::Eigene) return funktionAufrufen(k, *k.funktion);
        return aufruf(k);
    case Knotenart::Methodenaufruf: return methode(k);
    case Knotenart::Index: return indexLesen(k);
    case Knotenart::Feldzugriff: return feldLesen(k);
    case Knotenart::Einstellig: return einstellig(k);
    case Knotenart::Zweistellig: return zweistellig(k);
    case Knotenart::Ausleihe: return ausleihen(k);
    case Knotenart::Aufloesung: return dereferenzieren(k);
    case Knotenart::Block:
        if (k.wildcard) return einheit();
        return blockAusfuehren(k);
    case Knotenart::If: return ifAuswerten(k, verschiebend);
    case Knotenart::Match: return matchAuswerten(k);
    case Knotenart::Umwandlung: return umwandeln(k);
    case Knotenart::VecMakro: return vecMakro(k);
    case Knotenart::Bereich: bereichFehler(k);
    case Knotenart::Strukturliteral: return strukturliteral(k);
    case Knotenart::Makro: return makro(k);
    case Knotenart::Let:
    case Knotenart::Zuweisung:
    case Knotenart::Ausdrucksanweisung:
    case Knotenart::While:
    case Knotenart::Loop:
    case Knotenart::For:
    case Knotenart::Break:
    case Knotenart::Continue:
    case Knotenart::Return: return ausfuehren(k);
    }
    return einheit();
}

WertRef Deuter::indexLesen(Schritt& k) {
    if (k.rein)
        if (const Wert* w = schnell(k)) return WertRef(const_cast<Wert*>(w));
    WertRef b = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (b->art == Wertart::Verweis && b->ziel()) b = *zielPlatz(b->ziel(), k);
    if (b->art != Wertart::Vec)
        fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
    WertRef i = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (i->art != Wertart::Ganzzahl)
        fehlerAn(k, "error[E0308]: ein Index ist `usize`, hier steht `" + typname(i.get()) +
                        "` -- mit `as usize` umwandeln");
    auto& elemente = b->inhalt->elemente;
    if (i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size()) indexPanik(k, elemente.size(), i->zahl_);
    return elemente[size_t(i->zahl_)];
}

WertRef Deuter::feldLesen(Schritt& k) {
    if (k.rein)
        if (const Wert* w = schnell(k)) return WertRef(const_cast<Wert*>(w));
    WertRef o = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (o->art == Wertart::Verweis && o->ziel()) o = *zielPlatz(o->ziel(), k);
    if (o->art != Wertart::Strukturwert) fehlerAn(k, "error[E0609]: `." + k.text + "` gibt es nur an einer Struktur");
    const int32_t j = feldSuchen(o->inhalt->feldwerte, k);
    if (j >= 0) return o->inhalt->feldwerte[size_t(j)].wert;
    fehlerAn(k, "error[E0609]: die Struktur `" + typname(o.get()) + "` hat kein Feld `" + k.text + "`");
}

WertRef Deuter::ifAuswerten(Schritt& k, bool verschiebend) {
    int wahr = schnelleBedingung(*k.kind[0]);
    if (wahr < 0) {
        WertRef b = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        if (b->art != Wertart::Wahrheitswert) bedingungsFehler(k, b.get());
        wahr = b->wahr;
    }
    if (wahr) {
        Schritt& zweig = *k.kind[1];
        if (zweig.nurRueckkehr && schnelleRueckkehr(zweig)) return WertRef();
        return blockAusfuehren(zweig);
    }
    if (k.kinder.size() < 3) return einheit();
    Schritt& sonst = *k.kind[2];
    if (sonst.art == Knotenart::If) return ifAuswerten(sonst, verschiebend);
    return blockAusfuehren(sonst);
}
