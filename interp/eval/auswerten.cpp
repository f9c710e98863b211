// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator: runs statements and blocks, and dispatches each expression
// to its rule; the reads of elements, fields and `*r`, and `if`.
#include "eval/deuter.h"

#include "eval/diagnose.h"
#include "eval/feldsuche.h"
#include "eval/grenzen.h"

// Runs the block's statements in order and yields the value of the last one. A pending break,
// continue or return (sprung_ other than Keiner) stops the loop early, and the jump travels on to
// the caller through sprung_, not through the returned value.
Wert Deuter::blockAusfuehren(Schritt& block) {
#ifdef OXLET_SCHRITTGRENZE
    // A block counts too: an empty loop body is a step of its own.
    if (++schritte_ > kMaxSchritte) fehlerAn(block, "error: zu viele Schritte");
#endif
    // Only the last statement's value is the block's: the others' values
    // (unit, as the type check demands) go at once.
    Wert ergebnis;
    const size_t n = block.kinder.size();
    for (size_t i = 0; i < n; ++i) {
        Schritt* kind = block.kinder[i];
        // anweisung_ always names the statement being run, so a diagnostic raised deep inside it,
        // such as running out of memory, can still be placed at that statement.
        anweisung_ = kind;
#ifdef OXLET_SCHRITTGRENZE
        if (++schritte_ > kMaxSchritte) fehlerAn(*kind, "error: zu viele Schritte");
#endif
        if (i + 1 < n) {
            ausfuehren(*kind);
            // Breaking here skips every later statement of the block. The slot loop below still
            // runs, so a jump out of a block ends the block's variables too.
            if (sprung_ != Sprung::Keiner) break;
        } else {
            ergebnis = ausfuehren(*kind);
            // A jump raised by the last statement leaves no usable value, so the empty Wert is
            // returned and the caller must look at sprung_.
            if (sprung_ != Sprung::Keiner) ergebnis = Wert();
        }
    }
    // Its variables end here: their values go now.
    for (int32_t i = block.platz; i < block.platzEnde; ++i) rahmen_[i] = Wert();
    return ergebnis;
}

// Dispatches a statement node: let, assignment and the loops go to their own rules, and everything
// else is evaluated as an expression. Break and continue only set sprung_ and give the empty Wert;
// the enclosing loop reads sprung_ after its body.
__attribute__((always_inline)) inline Wert Deuter::ausfuehren(Schritt& k) {
    switch (k.art) {
    case Knotenart::Let: return letAusfuehren(k);
    case Knotenart::Zuweisung: return zuweisen(k);
    case Knotenart::Ausdrucksanweisung: {
        Schritt& ausdruck = *k.kind[0];
        // An `if` statement goes straight to ifAuswerten and skips the general dispatch of
        // auswerten.
        Wert w = ausdruck.art == Knotenart::If ? ifAuswerten(ausdruck) : auswerten(ausdruck, false);
        // Only an expression without a semicolon (a block's tail) hands its value on. With a
        // semicolon the value is dropped, and the empty Wert stands for unit.
        if (k.ohneSemikolon) return w;
        return Wert();
    }
    case Knotenart::While: return whileAusfuehren(k);
    case Knotenart::Loop: return loopAusfuehren(k);
    case Knotenart::For: return forAusfuehren(k);
    case Knotenart::Break: sprung_ = Sprung::Abbruch; return Wert();
    case Knotenart::Continue: sprung_ = Sprung::Naechster; return Wert();
    case Knotenart::Return: return zurueckkehren(k);
    case Knotenart::WhileLet: return solangeLassAuswerten(k);
    case Knotenart::LetMuster: return lassMusterAusfuehren(k);
    default: return auswerten(k, false);
    }
}

// Builds a Text value from the node's text, then rebuilds its header through kopfVon from
// Wertart::Text, the two flags shown and the node's zeichen.
Wert Deuter::textLiteral(Schritt& k) {
    Wert t = text(k.text);
    t.kopf_ = Wert::kopfVon(Wertart::Text, false, true, k.zeichen);
    return t;
}

// `*r`: the operand must evaluate to a reference with a target, otherwise E0614 is raised.
// zielPlatz gives the slot the target stands for, and panics if that element has gone.
Wert Deuter::dereferenzieren(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (w.art != Wertart::Verweis || !w.ziel())
        fehlerAn(k, "error[E0614]: nur ein Verweis lässt sich mit `*` auflösen");
    return *zielPlatz(w.ziel(), k);
}

[[noreturn]] void Deuter::bereichFehler(Schritt& k) {
    fehlerAn(k, "error: ein Bereich `a..b` steht hier nur in einem `for`");
}

// Full dispatch on the node kind. Index, field and `*` reads give a clone when the node's kopieren
// flag is set, so a copied value does not share contents with its source. Pattern nodes give the
// empty Wert, and statement kinds go on to ausfuehren.
Wert Deuter::auswertenVoll(Schritt& k, bool verschiebend) {
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert:
        return k.literal;
    case Knotenart::Zeichenkette: return textLiteral(k);
    case Knotenart::Name: return nameLesen(k, verschiebend);
    case Knotenart::Aufruf:
        if (k.aufrufart == Aufrufart::Eigene) return funktionAufrufen(k, *k.funktion);
        return aufruf(k);
    case Knotenart::Methodenaufruf: return methode(k);
    case Knotenart::Index: return k.kopieren ? klonen(indexLesen(k)) : indexLesen(k);
    case Knotenart::Feldzugriff: return k.kopieren ? klonen(feldLesen(k)) : feldLesen(k);
    case Knotenart::Einstellig: return einstellig(k);
    case Knotenart::Zweistellig: return zweistellig(k);
    case Knotenart::Ausleihe: return ausleihen(k);
    case Knotenart::Aufloesung: return k.kopieren ? klonen(dereferenzieren(k)) : dereferenzieren(k);
    case Knotenart::Block:
        if (k.wildcard) return Wert();
        return blockAusfuehren(k);
    case Knotenart::If: return ifAuswerten(k);
    case Knotenart::Match: return matchAuswerten(k);
    case Knotenart::Umwandlung: return umwandeln(k);
    case Knotenart::VecMakro:
    case Knotenart::Arrayliteral: return vecMakro(k);
    case Knotenart::Bereich: return bereichswert(k);
    case Knotenart::Strukturliteral: return strukturliteral(k);
    case Knotenart::Makro: return makro(k);
    case Knotenart::Tupel: return tupelBauen(k);
    case Knotenart::IfLet: return wennLassAuswerten(k);
    case Knotenart::Fragezeichen: return fragezeichen(k);
    case Knotenart::Bindung:
    case Knotenart::Variantenmuster:
    case Knotenart::Tupelmuster:
    case Knotenart::Waechter: return Wert();  // patterns are matched by passt
    case Knotenart::WhileLet:
    case Knotenart::LetMuster:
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
    // Reached only for a kind that no case names; the empty Wert is returned.
    return Wert();
}

Wert Deuter::indexLesen(Schritt& k) {
    // `v[a..b]` is a slice read and is handled apart from reading a single element.
    if (k.kind[1]->art == Knotenart::Bereich) return teilstueckLesen(k);
    Wert b = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (b.art == Wertart::Verweis && b.ziel()) {
        // The target is copied into a local before b is replaced, so the value being read is not
        // taken out of the very reference that the assignment overwrites.
        Wert ziel = *zielPlatz(b.ziel(), k);
        b = std::move(ziel);
    }
    if (b.art != Wertart::Vec)
        fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
    Wert i = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (i.art != Wertart::Ganzzahl)
        fehlerAn(k, "error[E0308]: ein Index ist `usize`, hier steht `" + typname(i) +
                        "` -- mit `as usize` umwandeln");
    const Elemente& elemente = b.inhalt->elemente;
    // A negative or too large index panics with Rust's message. With three elements, index 3
    // reports length 3 and index 3, and index -1 is caught by the `< 0` test before the unsigned
    // comparison.
    if (i.zahl_ < 0 || uint64_t(i.zahl_) >= elemente.size()) indexPanik(k, elemente.size(), i.zahl_);
    return elemente.lesen(size_t(i.zahl_));
}

Wert Deuter::feldLesen(Schritt& k) {
    Wert o = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (o.art == Wertart::Verweis && o.ziel()) {
        Wert ziel = *zielPlatz(o.ziel(), k);
        o = std::move(ziel);
    }
    if (o.art != Wertart::Strukturwert) fehlerAn(k, "error[E0609]: `." + k.text + "` gibt es nur an einer Struktur");
    // feldSuchen first tries the field position this node remembered last time.
    const int32_t j = feldSuchen(o.inhalt->feldwerte, k);
    if (j >= 0) return o.inhalt->feldwerte[size_t(j)].wert;
    fehlerAn(k, "error[E0609]: die Struktur `" + typname(o) + "` hat kein Feld `" + k.text + "`");
}

// The condition of `if` or `while`; false when a jump is pending.
bool Deuter::bedingung(Schritt& k, Schritt& b, bool& wahr) {
    // A cheap comparison of numbers is tried first, then `&&` and `||` through logischWahr, and
    // only then the full evaluation. When this returns false the caller must not read wahr. A
    // value that is not a bool raises bedingungsFehler.
    if (vergleichWahr(b, wahr)) return true;
    if (b.art == Knotenart::Zweistellig && (b.op == Operator::Und || b.op == Operator::Oder))
        return logischWahr(b, wahr);
    Wert w = auswerten(b, false);
    if (sprung_ != Sprung::Keiner) return false;
    if (w.art != Wertart::Wahrheitswert) bedingungsFehler(k, w);
    wahr = w.wahr;
    return true;
}

// Gives the taken branch's value. It gives the empty Wert when the condition is false and no else
// exists, and also while a jump raised in the condition is pending.
Wert Deuter::ifAuswerten(Schritt& k) {
    bool wahr;
    // A comparison of numbers at hand, the common condition, without a call.
    if (!vergleichWahr(*k.kind[0], wahr) && !bedingung(k, *k.kind[0], wahr)) return Wert();
    if (wahr) return blockAusfuehren(*k.kind[1]);
    if (k.kinder.size() < 3) return Wert();
    Schritt& sonst = *k.kind[2];
    // `else if` and `else if let` chains are followed by recursion, one level for each link.
    if (sonst.art == Knotenart::If) return ifAuswerten(sonst);
    if (sonst.art == Knotenart::IfLet) return wennLassAuswerten(sonst);
    return blockAusfuehren(sonst);
}
