// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The operators: `+ - * / %`, comparisons, `&& ||`, `-x`, `!b` and the cast
// `as`. The number rules themselves are in zahlenregeln.h; here they are
// applied to values, with the diagnostics: E0369 (an operator on a type that
// has none), E0308/E0277 (mixed kinds), the division-by-zero panic, E0600
// and E0605.
#include "eval/deuter.h"

#include <string>

#include "eval/diagnose.h"
#include "eval/schnellpfad.h"
#include "eval/zahlenregeln.h"
#include "front/ganzzahltypen.h"
#include "front/utf8.h"

namespace {

std::string operatorText(const Schritt& k, bool zusammengesetzt) {
    return zusammengesetzt ? k.text.substr(0, 1) : k.text;
}

[[noreturn]] __attribute__((noinline, cold)) void operatorFehler(const Schritt& k, bool zusammengesetzt,
                                                                const Wert* l) {
    fehlerAn(k, "error[E0369]: `" + operatorText(k, zusammengesetzt) + "` geht nicht auf `" + typname(l) + "`");
}

[[noreturn]] __attribute__((noinline, cold)) void mischFehler(const Schritt& k) {
    fehlerAn(k,
             "error[E0308]: `i64` und `f64` lassen sich nicht miteinander verrechnen. Rust wandelt nie von selbst "
             "um -- schreibe `as f64` an die Ganzzahl oder gleich `2.0` statt `2`");
}

// A number with something that is no number: Rust rejects it, and so do we
// rather than compute with a zero.
[[noreturn]] __attribute__((noinline, cold)) void artFehler(const Schritt& k, bool zusammengesetzt, Operator op,
                                                           const Wert* l, const Wert* r) {
    const std::string text = operatorText(k, zusammengesetzt);
    if (op >= Operator::Gleich && op <= Operator::GroesserGleich)
        fehlerAn(k, "error[E0308]: `" + text + "` vergleicht nur Werte derselben Art, hier `" + typname(l) +
                        "` und `" + typname(r) + "`");
    fehlerAn(k, "error[E0277]: `" + text + "` geht nicht zwischen `" + typname(l) + "` und `" + typname(r) + "`");
}

// Division and remainder by zero: Rust panics.
[[noreturn]] __attribute__((noinline, cold)) void divisionDurchNull(const Schritt& k) {
    fehlerAn(k, "panicked: attempt to divide by zero -- in Rust ist die Division durch null kein "
                "Zufallswert, sondern ein Abbruch");
}

[[noreturn]] __attribute__((noinline, cold)) void unbekannterOperator(const Schritt& k, bool zusammengesetzt) {
    fehlerAn(k, "error: unbekannter Operator `" + operatorText(k, zusammengesetzt) + "`");
}

}  // namespace

WertRef Deuter::zweistellig(Schritt& k) {
    // Nested pure arithmetic makes no values for its inner results.
    if (k.rechenrein) {
        Zahl z;
        if (zahlLesen(k, z)) return zahlwert(z);
    }
    if (k.op == Operator::Und || k.op == Operator::Oder) return logisch(k);
    // A name or literal on the right cannot change the left operand, so
    // both may then be looked at without taking references.
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    WertRef lHalt, rHalt;
    const Wert* l = rechts.rein ? schnell(links) : nullptr;
    if (!l) {
        lHalt = auswerten(links, false);
        SPRUNG_PRUEFEN();
        l = lHalt.get();
    }
    const Wert* r = schnell(rechts);
    if (!r) {
        rHalt = auswerten(rechts, false);
        SPRUNG_PRUEFEN();
        r = rHalt.get();
    }
    return rechnen(k.op, l, r, k, false);
}

WertRef Deuter::verknuepfen(Operator op, const Wert* l, const Wert* r, Schritt& k, bool zusammengesetzt) {
    if (l->art == Wertart::Verweis) l = zielwert(l, k);
    if (r->art == Wertart::Verweis) r = zielwert(r, k);
    auto unpassend = [&]() -> WertRef { operatorFehler(k, zusammengesetzt, l); };
    auto mischung = [&]() -> WertRef { mischFehler(k); };
    switch (l->art) {
    case Wertart::Ganzzahl: {
        if (r->art == Wertart::Kommazahl) return mischung();
        if (r->art != Wertart::Ganzzahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l->zahl_, r->zahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        int64_t e;
        if (!zahlen::ganz(op, l->zahl_, r->zahl_, e)) divisionDurchNull(k);
        return ganzzahl(e);
    }
    case Wertart::Kommazahl: {
        if (r->art == Wertart::Ganzzahl) return mischung();
        if (r->art != Wertart::Kommazahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l->kommazahl_, r->kommazahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        return kommazahl(zahlen::komma(op, l->kommazahl_, r->kommazahl_));
    }
    case Wertart::Text:
        if (r->art == Wertart::Text) {
            if (op == Operator::Plus) {
                std::string t;
                t.reserve(l->text().size() + r->text().size());
                t += l->text();
                t += r->text();
                return text(std::move(t));
            }
            if (op == Operator::Gleich) return wahrheitswert(l->text() == r->text());
            if (op == Operator::Ungleich) return wahrheitswert(l->text() != r->text());
        }
        return unpassend();
    case Wertart::Wahrheitswert:
        if (r->art == Wertart::Wahrheitswert) {
            if (op == Operator::Gleich) return wahrheitswert(l->wahr == r->wahr);
            if (op == Operator::Ungleich) return wahrheitswert(l->wahr != r->wahr);
        }
        return unpassend();
    default: return unpassend();
    }
}

WertRef Deuter::logisch(Schritt& k) {
    const bool und = k.op == Operator::Und;
    WertRef l = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (l->art != Wertart::Wahrheitswert) fehlerAn(k, "error[E0308]: `" + k.text + "` verlangt `bool`");
    if (und ? !l->wahr : l->wahr) return l;
    WertRef r = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (r->art != Wertart::Wahrheitswert) fehlerAn(k, "error[E0308]: `" + k.text + "` verlangt `bool`");
    return wahrheitswert(r->wahr);
}

WertRef Deuter::einstellig(Schritt& k) {
    // Computed straight from the numbers where they are at hand.
    Zahl zahl;
    if (k.zahlweg && zahlLesen(k, zahl)) return zahlwert(zahl);
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (k.op == Operator::Minus) {
        if (w->art == Wertart::Ganzzahl) return ganzzahl(zahlen::negiert(w->zahl_));
        if (w->art == Wertart::Kommazahl) return kommazahl(-w->kommazahl_);
        fehlerAn(k, "error[E0600]: `-` geht nur auf Zahlen");
    }
    if (w->art == Wertart::Wahrheitswert) return wahrheitswert(!w->wahr);
    fehlerAn(k, "error[E0600]: `!` geht auf `bool`");
}

WertRef Deuter::umwandeln(Schritt& k) {
    // Computed straight from the numbers where they are at hand.
    Zahl zahl;
    if (k.zahlweg && zahlLesen(k, zahl)) return zahlwert(zahl);
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Zahl z;
    if (alsZahl(w.get(), z) && zahlen::umwandeln(k.umwandlungsziel, z)) {
        if (z.ganz == (w->art == Wertart::Ganzzahl)) return w;
        return zahlwert(z);
    }
    // A char becomes its code point, cut to the integer type's width.
    if (w->istZeichen()) {
        if (const Ganzzahltyp* g = ganzzahltyp(k.text)) {
            size_t i = 0;
            const int64_t c = w->text().empty() ? 0 : int64_t(utf8::lesen(w->text(), i));
            if (c <= g->max) return ganzzahl(c);
            return ganzzahl(g->min < 0 ? (g->max == 127 ? int64_t(int8_t(c)) : int64_t(int16_t(c))) : c & g->max);
        }
    }
    if (k.text == "char" && w->art == Wertart::Ganzzahl) {
        if (w->zahl_ < 0 || w->zahl_ > 255)
            fehlerAn(k, "error[E0604]: nur ein `u8` lässt sich mit `as char` umwandeln -- sonst "
                        "`char::from_u32`");
        std::string t;
        utf8::anhaengen(t, char32_t(w->zahl_));
        WertRef zeichen = text(std::move(t));
        zeichen->teile().zeichen = true;
        return zeichen;
    }
    fehlerAn(k, "error[E0605]: `as " + k.text + "` geht hier nicht");
}

// Control flow as expressions
