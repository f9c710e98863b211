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
#include "eval/zahlenregeln.h"
#include "front/utf8.h"

namespace {

std::string operatorText(const Schritt& k, bool zusammengesetzt) {
    return zusammengesetzt ? k.text.substr(0, 1) : k.text;
}

[[noreturn]] __attribute__((noinline, cold)) void operatorFehler(const Schritt& k, bool zusammengesetzt,
                                                                const Wert& l) {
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
                                                           const Wert& l, const Wert& r) {
    const std::string text = operatorText(k, zusammengesetzt);
    if (op >= Operator::Gleich && op <= Operator::GroesserGleich)
        fehlerAn(k, "error[E0308]: `" + text + "` vergleicht nur Werte derselben Art, hier `" + typname(l) +
                        "` und `" + typname(r) + "`");
    fehlerAn(k, "error[E0277]: `" + text + "` geht nicht zwischen `" + typname(l) + "` und `" + typname(r) + "`");
}

// An integer step that failed: Rust panics with these texts (a debug build).
[[noreturn]] __attribute__((noinline, cold)) void ganzFehler(const Schritt& k, Operator op, zahlen::Ganzbefund b) {
    if (b == zahlen::Ganzbefund::DurchNull) {
        if (op == Operator::Rest)
            fehlerAn(k, "panicked: attempt to calculate the remainder with a divisor of zero -- in Rust ist der "
                        "Rest einer Division durch null kein Zufallswert, sondern ein Abbruch");
        fehlerAn(k, "panicked: attempt to divide by zero -- in Rust ist die Division durch null kein "
                    "Zufallswert, sondern ein Abbruch");
    }
    const char* was = op == Operator::Plus    ? "add"
                      : op == Operator::Minus ? "subtract"
                      : op == Operator::Mal   ? "multiply"
                      : op == Operator::Durch ? "divide"
                      : op == Operator::Rest  ? "calculate the remainder"
                                              : "negate";
    fehlerAn(k, std::string("panicked: attempt to ") + was + " with overflow -- das Ergebnis passt nicht in `" +
                    zahlartName(k.zahlart == Zahlart::Keine ? Zahlart::I64 : k.zahlart) + "`");
}

[[noreturn]] __attribute__((noinline, cold)) void unbekannterOperator(const Schritt& k, bool zusammengesetzt) {
    fehlerAn(k, "error: unbekannter Operator `" + operatorText(k, zusammengesetzt) + "`");
}

}  // namespace

Wert Deuter::zweistellig(Schritt& k) {
    if (k.op == Operator::Und || k.op == Operator::Oder) return logisch(k);
    bool wahr;
    if (vergleichWahr(k, wahr)) return wahrheitswert(wahr);
    Wert l = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Wert r = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    return rechnen(k.op, l, r, k, false);
}

// Two integers or two floats, the common case, straight to the number
// rules; everything else, with its diagnostics, in verknuepfen.
Wert Deuter::rechnen(Operator op, const Wert& l, const Wert& r, Schritt& k, bool zusammengesetzt) {
    if (l.art == Wertart::Ganzzahl && r.art == Wertart::Ganzzahl) {
        int64_t e;
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l.zahl_, r.zahl_));
        if (zahlen::ganz(op, l.zahl_, r.zahl_, k.zahlart, e) == zahlen::Ganzbefund::Gut) return ganzzahl(e);
    } else if (l.art == Wertart::Kommazahl && r.art == Wertart::Kommazahl) {
        if (zahlen::istRechnung(op)) return kommazahl(zahlen::komma(op, l.kommazahl_, r.kommazahl_));
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l.kommazahl_, r.kommazahl_));
    }
    return verknuepfen(op, l, r, k, zusammengesetzt);
}

Wert Deuter::verknuepfen(Operator op, const Wert& lw, const Wert& rw, Schritt& k, bool zusammengesetzt) {
    const Wert& l = zielwert(lw, k);
    const Wert& r = zielwert(rw, k);
    auto unpassend = [&]() -> Wert { operatorFehler(k, zusammengesetzt, l); };
    auto mischung = [&]() -> Wert { mischFehler(k); };
    switch (l.art) {
    case Wertart::Ganzzahl: {
        if (r.art == Wertart::Kommazahl) return mischung();
        if (r.art != Wertart::Ganzzahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l.zahl_, r.zahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        int64_t e;
        const zahlen::Ganzbefund b = zahlen::ganz(op, l.zahl_, r.zahl_, k.zahlart, e);
        if (b != zahlen::Ganzbefund::Gut) ganzFehler(k, op, b);
        return ganzzahl(e);
    }
    case Wertart::Kommazahl: {
        if (r.art == Wertart::Ganzzahl) return mischung();
        if (r.art != Wertart::Kommazahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l.kommazahl_, r.kommazahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        return kommazahl(zahlen::komma(op, l.kommazahl_, r.kommazahl_));
    }
    case Wertart::Text:
        if (r.art == Wertart::Text) {
            if (op == Operator::Plus) {
                std::string t;
                t.reserve(l.text().size() + r.text().size());
                t += l.text();
                t += r.text();
                return text(std::move(t));
            }
            // Texts compare by their bytes, which for UTF-8 is by code points.
            if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l.text(), r.text()));
        }
        return unpassend();
    case Wertart::Wahrheitswert:
        if (r.art == Wertart::Wahrheitswert) {
            if (op == Operator::Gleich) return wahrheitswert(l.wahr == r.wahr);
            if (op == Operator::Ungleich) return wahrheitswert(l.wahr != r.wahr);
        }
        return unpassend();
    case Wertart::Vec:
        // Vecs are equal when their elements are, pairwise.
        if (r.art == Wertart::Vec && (op == Operator::Gleich || op == Operator::Ungleich)) {
            const Elemente& a = l.elemente();
            const Elemente& b = r.elemente();
            bool gleich = a.size() == b.size();
            for (size_t i = 0; gleich && i < a.size(); ++i)
                gleich = verknuepfen(Operator::Gleich, a.lesen(i), b.lesen(i), k, zusammengesetzt).wahr;
            return wahrheitswert(op == Operator::Gleich ? gleich : !gleich);
        }
        return unpassend();
    case Wertart::Strukturwert:
    case Wertart::Variante: {
        // Tuples and variants compare part by part, the first that differs
        // decides (as derived PartialEq and PartialOrd do).
        if (r.art != l.art || !zahlen::istVergleich(op)) return unpassend();
        if (l.inhalt->strukturname != r.inhalt->strukturname) {
            if (op == Operator::Gleich || op == Operator::Ungleich) return wahrheitswert(op == Operator::Ungleich);
            return unpassend();
        }
        const std::vector<Feldwert>& a = l.inhalt->feldwerte;
        const std::vector<Feldwert>& b = r.inhalt->feldwerte;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (verknuepfen(Operator::Gleich, a[i].wert, b[i].wert, k, zusammengesetzt).wahr) continue;
            if (op == Operator::Gleich || op == Operator::Ungleich) return wahrheitswert(op == Operator::Ungleich);
            return verknuepfen(op, a[i].wert, b[i].wert, k, zusammengesetzt);
        }
        return wahrheitswert(op == Operator::Gleich || op == Operator::KleinerGleich || op == Operator::GroesserGleich);
    }
    default: return unpassend();
    }
}

Wert Deuter::logisch(Schritt& k) {
    bool wahr;
    if (!logischWahr(k, wahr)) return Wert();
    return wahrheitswert(wahr);
}

// `&&` and `||`, short-circuiting; false when a jump is pending.
bool Deuter::logischWahr(Schritt& k, bool& wahr) {
    const bool und = k.op == Operator::Und;
    if (!operandWahr(k, *k.kind[0], wahr)) return false;
    if (und ? !wahr : wahr) return true;
    return operandWahr(k, *k.kind[1], wahr);
}

bool Deuter::operandWahr(Schritt& k, Schritt& operand, bool& wahr) {
    if (vergleichWahr(operand, wahr)) return true;
    Wert w = auswerten(operand, false);
    if (sprung_ != Sprung::Keiner) return false;
    if (w.art != Wertart::Wahrheitswert) fehlerAn(k, "error[E0308]: `" + k.text + "` verlangt `bool`");
    wahr = w.wahr;
    return true;
}

// `&&` or `||` of comparisons of numbers at hand. Both sides are free of
// side effects: giving up halfway leaves nothing done.
bool Deuter::logikVergleichWahr(Schritt& k, bool& wahr) {
    bool links;
    if (!vergleichWahr(*k.kind[0], links)) return false;
    if (k.op == Operator::Und ? !links : links) {
        wahr = links;
        return true;
    }
    return vergleichWahr(*k.kind[1], wahr);
}

Wert Deuter::einstellig(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (k.op == Operator::Minus) {
        if (w.art == Wertart::Ganzzahl) {
            int64_t e;
            if (!zahlen::negiert(w.zahl_, k.zahlart, e)) ganzFehler(k, Operator::Keiner, zahlen::Ganzbefund::Ueberlauf);
            return ganzzahl(e);
        }
        if (w.art == Wertart::Kommazahl) return kommazahl(-w.kommazahl_);
        fehlerAn(k, "error[E0600]: `-` geht nur auf Zahlen");
    }
    if (w.art == Wertart::Wahrheitswert) return wahrheitswert(!w.wahr);
    // `!` of an integer flips its bits within its type.
    if (w.art == Wertart::Ganzzahl) return ganzzahl(zahlen::abgeschnitten(~w.zahl_, k.zahlart));
    fehlerAn(k, "error[E0600]: `!` geht auf `bool`");
}

Wert Deuter::umwandeln(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Zahl z;
    if (alsZahl(w, z) && zahlen::umwandeln(k.umwandlungsziel, k.zahlart, z)) return zahlwert(z);
    // The casts that are no step between numbers: `bool` and `char` (its
    // code point, cut to the integer type's width) to an integer, `u8` to
    // `char`.
    if (k.umwandlungsziel == Umwandlungsziel::Ganz && w.art == Wertart::Wahrheitswert) return ganzzahl(w.wahr);
    if (k.umwandlungsziel == Umwandlungsziel::Ganz && w.istZeichen()) {
        size_t i = 0;
        const int64_t c = w.text().empty() ? 0 : int64_t(utf8::lesen(w.text(), i));
        return ganzzahl(zahlen::abgeschnitten(c, k.zahlart));
    }
    if (k.umwandlungsziel == Umwandlungsziel::Zeichen && w.art == Wertart::Ganzzahl) {
        std::string t;
        utf8::anhaengen(t, char32_t(uint32_t(w.zahl_) & 0xFF));
        return zeichenwert(std::move(t));
    }
    fehlerAn(k, "error[E0605]: `as " + k.text + "` geht hier nicht");
}
