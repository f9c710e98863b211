// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in methods: on Vec and String (`push`, `push_str`, `len`,
// `clone`, ...) and on numbers (`sqrt`, `abs`, `powi`, `max`, ...); E0596
// for a mutating method on something not mutable, E0599 for an unknown one.
#include <algorithm>
#include <cmath>

#include "eval/deuter.h"
#include "eval/leerraum.h"
#include "eval/diagnose.h"
#include "eval/formatieren.h"
#include "eval/methodencodes.h"
#include "eval/zahlenregeln.h"

Wert Deuter::methode(Schritt& k) {
    if (k.funktion) return funktionAufrufen(k, *k.funktion);
    if (istVeraendernd(k.methode)) {
        // A `&mut` slice changed by a method (`s.sort()`, `s.swap(i, j)`)
        // hands the change on to its Vec at once.
        Schritt& empfaenger = *k.kind[0];
        Zelle* teil = nullptr;
        if (empfaenger.art == Knotenart::Name && empfaenger.platz >= 0) {
            const Wert& r = platzVon(empfaenger);
            if (r.art == Wertart::Verweis && r.ziel() && r.ziel()->quellAnfang >= 0) teil = r.ziel();
        }
        if (!teil) return veraendernd(k);
        const ZelleRef halt(teil);
        Wert ergebnis = veraendernd(k);
        teilZurueckschreiben(teil);
        return ergebnis;
    }
    if (istEingabemethode(k.methode)) return eingabeMethode(k);
    if (istTextmethode(k.methode)) return textMethode(k);
    if (istIteratormethode(k.methode)) return iteratorMethode(k);
    return lesend(k);
}

Wert Deuter::veraendernd(Schritt& k) {
    // A variable, the common receiver, is its own place; anything else is
    // resolved as one.
    Schritt& empfaenger = *k.kind[0];
    Wert w;
    if (empfaenger.art == Knotenart::Name && empfaenger.platz >= 0) {
        w = platzVon(empfaenger);
    } else {
        Ort ort = ortAufloesen(empfaenger);
        SPRUNG_PRUEFEN();
        w = *ort.platz;
    }
    if (w.art == Wertart::Verweis && w.ziel()) {
        if (!w.veraenderlich)
            fehlerAn(k, "error[E0596]: das ist eine gemeinsame Ausleihe `&` -- ändern darf nur, wer `&mut` bekommen "
                        "hat");
        Wert ziel = *zielPlatz(w.ziel(), k);
        w = std::move(ziel);
    }
    switch (k.methode) {
    case Methode::Push: {
        if (w.art != Wertart::Vec && w.art != Wertart::Text) fehlerAn(k, "error[E0599]: `push` gibt es an `Vec`");
        if (k.kinder.size() < 2) fehlerAn(k, "error: `push` braucht einen Wert");
        Wert a = auswerten(*k.kind[1], true);
        SPRUNG_PRUEFEN();
        // `String::push` appends a char, which is a text of its own here.
        if (w.art == Wertart::Text) {
            if (a.art == Wertart::Text) w.inhalt->text += a.text();
            return Wert();
        }
        w.inhalt->elemente.anhaengen(std::move(a));
        return Wert();
    }
    case Methode::Pop: {
        if (w.art != Wertart::Vec || w.inhalt->elemente.empty()) return optionWert(false, Wert());
        return optionWert(true, w.inhalt->elemente.entnehmen());
    }
    case Methode::Clear:
        if (w.hatInhalt()) {
            w.inhalt->elemente.leeren();
            w.inhalt->text.clear();
        }
        return Wert();
    case Methode::PushStr: {
        if (k.kinder.size() < 2) fehlerAn(k, "error: `push_str` braucht einen Wert");
        std::string puffer;
        Wert halt;
        const std::string* t = textLesen(*k.kind[1], k, puffer, halt);
        SPRUNG_PRUEFEN();
        // Only a String receiver has text that anything shows.
        if (w.art == Wertart::Text && t) {
            if (t == &w.inhalt->text) {
                std::string kopie = *t;
                w.inhalt->text += kopie;
            } else {
                w.inhalt->text += *t;
            }
        }
        return Wert();
    }
    case Methode::Swap: {
        if (k.kinder.size() < 3) fehlerAn(k, "error: `swap` nimmt zwei Indizes");
        Wert a = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        Wert b = auswerten(*k.kind[2], false);
        SPRUNG_PRUEFEN();
        if (a.art != Wertart::Ganzzahl || b.art != Wertart::Ganzzahl) fehlerAn(k, "error: `swap` nimmt zwei Indizes");
        size_t n = w.art == Wertart::Vec ? w.inhalt->elemente.size() : 0;
        if (a.zahl_ < 0 || uint64_t(a.zahl_) >= n || b.zahl_ < 0 || uint64_t(b.zahl_) >= n)
            fehlerAn(k, "panicked: index out of bounds");
        w.inhalt->elemente.tauschen(size_t(a.zahl_), size_t(b.zahl_));
        return Wert();
    }
    case Methode::Sort: {
        // The type check admits only elements with an order (Ord): integers,
        // bools, texts, and Vecs of such, compared element by element.
        if (w.art != Wertart::Vec) return Wert();
        struct Ordnung {
            static const Wert& gefolgt(const Wert& w) {
                const Wert* z = w.art == Wertart::Verweis && w.ziel() ? w.ziel()->platz() : nullptr;
                return z ? *z : w;
            }
            static bool kleiner(const Wert& p, const Wert& q) {
                const Wert& a = gefolgt(p);
                const Wert& b = gefolgt(q);
                if (a.art != b.art) return a.art < b.art;
                switch (a.art) {
                case Wertart::Ganzzahl: return a.zahl_ < b.zahl_;
                case Wertart::Wahrheitswert: return a.wahr < b.wahr;
                case Wertart::Text: return a.text() < b.text();
                case Wertart::Vec: {
                    const Elemente& x = a.elemente();
                    const Elemente& y = b.elemente();
                    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
                        const Wert xi = x.lesen(i), yi = y.lesen(i);
                        if (kleiner(xi, yi)) return true;
                        if (kleiner(yi, xi)) return false;
                    }
                    return x.size() < y.size();
                }
                case Wertart::Strukturwert: {  // a tuple
                    const std::vector<Feldwert>& x = a.inhalt->feldwerte;
                    const std::vector<Feldwert>& y = b.inhalt->feldwerte;
                    return std::lexicographical_compare(
                        x.begin(), x.end(), y.begin(), y.end(),
                        [](const Feldwert& f, const Feldwert& g) { return kleiner(f.wert, g.wert); });
                }
                default: return false;
                }
            }
        };
        w.inhalt->elemente.sortieren(Ordnung::kleiner);
        return Wert();
    }
    case Methode::Insert:
    case Methode::Remove:
    case Methode::Truncate: {
        // The type check admits these on a Vec only, with usize positions.
        Wert i = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        const Wert& stelle = zielwert(i, k);
        Elemente& e = w.inhalt->elemente;
        const uint64_t n = e.size();
        const uint64_t pos = uint64_t(stelle.zahl());
        if (k.methode == Methode::Truncate) {
            if (pos < n) e.kuerzen(size_t(pos));
            return Wert();
        }
        if (k.methode == Methode::Remove) {
            if (pos >= n)
                fehlerAn(k, "panicked: removal index (is " + std::to_string(pos) + ") should be < len (is " +
                                std::to_string(n) + ")");
            return e.entfernen(size_t(pos));
        }
        Wert neu = auswerten(*k.kind[2], true);
        SPRUNG_PRUEFEN();
        if (pos > n)
            fehlerAn(k, "panicked: insertion index (is " + std::to_string(pos) + ") should be <= len (is " +
                            std::to_string(n) + ")");
        e.einfuegen(size_t(pos), std::move(neu));
        return Wert();
    }
    default:
        return lesend(k);
    }
}

namespace {

// `to_string` needs Display, which vectors, structs and `()` lack.
void anzeigbarPruefen(const Wert& w, const Schritt& k) {
    if (w.art == Wertart::Vec || w.art == Wertart::Strukturwert || w.art == Wertart::Einheit)
        fehlerAn(k, "error[E0599]: `to_string` gibt es an `" + typname(w) +
                        "` nicht -- es hat keine Anzeige mit `{}`; `format!(\"{:?}\", x)` gibt die Debug-Form");
}

// A value that exists only for the expression it stands in: borrowing it
// with `&` checks nothing and can be seen by no one else.
bool istTemporaer(const Schritt& k) {
    return k.art != Knotenart::Name && k.art != Knotenart::Index && k.art != Knotenart::Feldzugriff &&
           k.art != Knotenart::Aufloesung;
}

}  // namespace

// The text an argument that is only read stands for, made without a value
// where none is needed: a string literal, `&` of a temporary, `x.to_string()`
// written into `puffer`. Null when it is no text or a jump is pending;
// `halt` keeps a value read alive, `k` is the call for diagnostics.
const std::string* Deuter::textLesen(Schritt& argument, Schritt& k, std::string& puffer, Wert& halt) {
    Schritt* a = &argument;
    while (a->art == Knotenart::Ausleihe && !a->mut && istTemporaer(*a->kind[0])) a = a->kind[0];
    if (a->art == Knotenart::Zeichenkette) return &a->text;
    if (a->art == Knotenart::Methodenaufruf && a->methode == Methode::ToString) {
        Wert w = auswerten(*a->kind[0], false);
        if (sprung_ != Sprung::Keiner) return nullptr;
        anzeigbarPruefen(zielwert(w, *a), *a);
        formatieren(puffer, &zielwert(w, *a), kKeineFormatangabe, *a);
        return &puffer;
    }
    halt = auswerten(*a, false);
    if (sprung_ != Sprung::Keiner) return nullptr;
    const Wert& t = zielwert(halt, k);
    return t.art == Wertart::Text ? &t.text() : nullptr;
}

Wert Deuter::lesend(Schritt& k) {
    if (k.methode == Methode::IterMut) {
        // `&mut` to the elements' owner: the receiver, or what it refers to.
        Schritt& e = *k.kind[0];
        const bool haeltVerweis = e.art == Knotenart::Name && e.platz >= 0 && platzVon(e).art == Wertart::Verweis;
        Wert r = haeltVerweis ? platzVon(e) : ausleihenVon(e, true, k);
        SPRUNG_PRUEFEN();
        while (r.art == Wertart::Verweis && r.ziel() && zielwert(r, k).art == Wertart::Verweis) {
            Wert innen = zielwert(r, k);
            r = std::move(innen);
        }
        return r;
    }
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (w.art == Wertart::Verweis && w.ziel()) {
        Wert ziel = *zielPlatz(w.ziel(), k);
        w = std::move(ziel);
    }
    switch (k.methode) {
    case Methode::Clone: return klonen(w);
    case Methode::Len:
        if (w.art == Wertart::Vec) return ganzzahl(int64_t(w.inhalt->elemente.size()));
        if (w.art == Wertart::Text) return ganzzahl(int64_t(w.inhalt->text.size()));
        fehlerAn(k, "error[E0599]: `len` gibt es an `Vec` und `String`");
    case Methode::IsEmpty:
        if (w.art == Wertart::Vec) return wahrheitswert(w.inhalt->elemente.empty());
        return wahrheitswert(w.text().empty());
    case Methode::Selbst: return w;
    case Methode::Trim: {
        if (w.art != Wertart::Text) fehlerAn(k, "error[E0599]: `trim` gibt es an Zeichenketten");
        Wert t = text(std::string(textOhneRand(w.text())));
        t.ausLiteral = true;  // a `&str` into the string
        return t;
    }
    case Methode::Sum: {
        if (w.art != Wertart::Vec) fehlerAn(k, "error[E0599]: `sum` gibt es nach `iter()`");
        // Over references to numbers too, as `Sum<&i64>` does.
        // A float sum starts at -0.0, as Rust's does: the sum of [-0.0] and
        // of nothing is -0.0. Packed integers sum to an integer also when
        // there are none.
        const Elemente& e = w.inhalt->elemente;
        if (e.empty()) return e.ganzzahlig() ? ganzzahl(0) : kommazahl(-0.0);
        if (zielwert(e.lesen(0), k).art == Wertart::Ganzzahl) {
            uint64_t s = 0;
            for (size_t i = 0; i < e.size(); ++i) s += uint64_t(zielwert(e.lesen(i), k).zahl());
            return ganzzahl(int64_t(s));
        }
        double s = -0.0;
        for (size_t i = 0; i < e.size(); ++i) s += zielwert(e.lesen(i), k).kommazahl();
        return kommazahl(s);
    }
    case Methode::UnwrapOr:
    case Methode::IsSome:
    case Methode::IsNone:
    case Methode::IsOk:
    case Methode::IsErr:
    case Methode::Get:
    case Methode::First:
    case Methode::Last:
    case Methode::CheckedAdd:
    case Methode::CheckedSub:
    case Methode::CheckedMul:
    case Methode::CheckedDiv:
    case Methode::Find:
    case Methode::ToDigit:
    case Methode::OkOr: return optionMethode(k, w);
    case Methode::ToString: {
        std::string s;
        anzeigbarPruefen(w, k);
        formatieren(s, &w, kKeineFormatangabe, k);
        return text(std::move(s));
    }
    default:
        if (w.art != Wertart::Ganzzahl && w.art != Wertart::Kommazahl)
            fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` kennt dieser Deuter nicht");
        return zahlMethode(k, w);
    }
}

Wert Deuter::zahlMethode(Schritt& k, const Wert& w) {
    Zahl zahl;
    alsZahl(w, zahl);
    Zahl h;
    if (k.kinder.size() >= 2) {
        Wert a = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        alsZahl(zielwert(a, k), h);
    }
    if (k.methode == Methode::IsNan) return wahrheitswert(!zahl.ganz && zahl.k != zahl.k);
    if (!zahlen::istZahlMethode(k.methode))
        fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` kennt dieser Deuter nicht");
    Zahl e;
    const zahlen::Ganzbefund b = zahlen::methode(k.methode, k.zahlart, zahl, h, e);
    if (b == zahlen::Ganzbefund::Gut) return zahlwert(e);
    // The panics of a debug build: `abs` negates, `pow` multiplies.
    const char* was = k.methode == Methode::Abs        ? "negate"
                      : k.methode == Methode::RemEuclid ? "calculate the remainder"
                                                        : "multiply";
    if (b == zahlen::Ganzbefund::DurchNull)
        fehlerAn(k, "panicked: attempt to calculate the remainder with a divisor of zero");
    fehlerAn(k, std::string("panicked: attempt to ") + was + " with overflow -- das Ergebnis passt nicht in `" +
                    zahlartName(k.zahlart) + "`");
}
