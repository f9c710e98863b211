// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The deny-by-default lints rustc raises after the type check, which have
// no error code: arithmetic on known values that overflows its type or
// divides by zero (computed through immutable `let`s, as rustc's constant
// propagation does), and integer literals out of their type's range. The
// arithmetic is the run time's own (zahlenregeln.h).
#include <map>
#include <string>

#include "check/konstanten.h"
#include "eval/zahlenregeln.h"

namespace {

using Wert = int64_t;

// A value as Rust shows it in its type (u64 and usize unsigned).
std::string text(Wert w, Zahlart z) {
    return istVorzeichenlos64(z) ? std::to_string(uint64_t(w)) : std::to_string(w);
}

class Konstantenpruefer {
public:
    explicit Konstantenpruefer(Typen& typen) : typen_(typen) {}

    void funktion(const Funktion& f) {
        namen_.clear();
        besuchen(*f.rumpf);
    }

    std::vector<Fehler> rechenfehler, literalfehler;

private:
    // The integer type of a node, or Keine.
    Zahlart ganzart(const Knoten& k) const {
        const Typ& t = typen_.tabelle[typen_.von(k)];
        return t.art == Typart::Ganzzahl ? t.zahl : Zahlart::Keine;
    }

    void melden(std::vector<Fehler>& liste, const Knoten& k, std::string m) {
        liste.push_back(Fehler{k.zeile, k.spalte, "error: " + std::move(m)});
    }

    // Walks the tree in source order; `let`s bind their known values.
    void besuchen(const Knoten& k) {
        if (k.art == Knotenart::Block || k.art == Knotenart::For || k.art == Knotenart::Match) {
            const auto gesichert = namen_;
            for (const KnotenZeiger& kind : k.kinder) besuchen(*kind);
            namen_ = gesichert;
            return;
        }
        if (k.art == Knotenart::Let) {
            besuchen(*k.kinder[0]);
            Wert w;
            if (!k.mut && wert(*k.kinder[0], w))
                namen_[k.text] = w;
            else
                namen_.erase(k.text);
            return;
        }
        if (k.art == Knotenart::Ganzzahl) literal(k, false);
        if (k.art == Knotenart::Zweistellig && (k.op == Operator::Und || k.op == Operator::Oder)) {
            besuchen(*k.kinder[0]);
            // The right side is never reached when the left decides.
            bool b;
            if (!wahrheit(*k.kinder[0], b) || b == (k.op == Operator::Und)) besuchen(*k.kinder[1]);
            return;
        }
        if (k.art == Knotenart::Einstellig && k.op == Operator::Minus && k.kinder[0]->art == Knotenart::Ganzzahl) {
            literal(*k.kinder[0], true);
            return;
        }
        for (const KnotenZeiger& kind : k.kinder) besuchen(*kind);
        if (k.art == Knotenart::Zweistellig || k.art == Knotenart::Einstellig) {
            Wert w;
            wert(k, w, true);
        }
        if (k.art == Knotenart::Zuweisung && k.op != Operator::Keiner) zusammengesetzt(k);
        if (k.art == Knotenart::Index) arrayIndex(k);
    }

    // `a[3]` on an array of known length 3: the index is known to be out
    // of bounds (unconditional_panic).
    void arrayIndex(const Knoten& k) {
        TypId t = typen_.von(*k.kinder[0]);
        while (typen_.istVerweis(t)) t = typen_.tabelle[t].argumente[0];
        const Typ& array = typen_.tabelle[t];
        Wert i;
        if (array.art != Typart::Array || k.kinder[1]->art == Knotenart::Bereich || !wert(*k.kinder[1], i)) return;
        if (uint64_t(i) < uint64_t(array.laenge)) return;
        melden(rechenfehler, *k.kinder[0],
               "der Index " + std::to_string(uint64_t(i)) + " liegt hinter dem Ende des Arrays der Länge " +
                   std::to_string(array.laenge) + " -- das Programm bräche hier sicher ab, darum lehnt Rust es "
                   "schon vor dem Start ab");
    }

    void literal(const Knoten& k, bool negativ) {
        const Zahlart z = ganzart(k);
        if (z == Zahlart::Keine) return;
        // The lexer keeps literals up to i64::MAX; a larger one fits no type here.
        const bool passt = istVorzeichenlos64(z) ? k.zahl >= 0 && !negativ
                                                 : negativ ? -k.zahl >= kleinsterWert(z) : k.zahl <= groessterWert(z);
        if (!passt)
            melden(literalfehler, k,
                   "das Literal `" + std::to_string(k.zahl) + "` passt nicht in `" + zahlartName(z) +
                       "`, dessen Bereich " + text(kleinsterWert(z), z) + " bis " + text(groessterWert(z), z) +
                       " ist -- nimm einen größeren Typ wie `i64`");
    }

    // `x += 1` with both values known.
    void zusammengesetzt(const Knoten& k) {
        Wert l, r;
        if (wert(*k.kinder[0], l) && wert(*k.kinder[1], r)) rechnen(k, k.op, l, r, ganzart(*k.kinder[0]));
    }

    // The value of a constant integer expression; with `melden`, a step
    // that overflows or divides by zero is reported.
    bool wert(const Knoten& k, Wert& w, bool mitMeldung = false) {
        const Zahlart z = ganzart(k);
        if (z == Zahlart::Keine) return false;
        switch (k.art) {
        case Knotenart::Ganzzahl: w = zahlen::abgeschnitten(k.zahl, z); return true;
        case Knotenart::Name: {
            auto it = namen_.find(k.text);
            if (it != namen_.end()) {
                w = it->second;
                return true;
            }
            Zahlkonstante konstante;
            if (!zahlkonstanteSuchen(k.text, konstante)) return false;
            w = konstante.ganz;
            return true;
        }
        case Knotenart::Einstellig: {
            Wert a;
            if (k.op != Operator::Minus || !wert(*k.kinder[0], a)) return false;
            if (zahlen::negiert(a, z, w)) return true;
            if (mitMeldung)
                melden(rechenfehler, k,
                       "`-(" + text(a, z) + ")` läuft über: das passt nicht in `" + zahlartName(z) +
                           "` -- Rust lehnt das schon vor dem Start ab");
            return false;
        }
        case Knotenart::Zweistellig: {
            Wert l, r;
            const bool lb = wert(*k.kinder[0], l), rb = wert(*k.kinder[1], r);
            if (rb && r == 0 && (k.op == Operator::Durch || k.op == Operator::Rest)) {
                if (mitMeldung) rechnen(k, k.op, lb ? l : 0, r, z);
                return false;
            }
            if (!lb || !rb) return false;
            return mitMeldung ? rechnen(k, k.op, l, r, z, &w) : ergebnis(k.op, l, r, z, w);
        }
        case Knotenart::Umwandlung: {
            Wert a;
            if (!wert(*k.kinder[0], a)) return false;
            w = zahlen::abgeschnitten(a, z);
            return true;
        }
        default: return false;
        }
    }

    // A bool known before the run: a literal, `!`, or a comparison of known
    // integers. Steers which side of `&&` and `||` is reached.
    bool wahrheit(const Knoten& k, bool& b) {
        if (k.art == Knotenart::Wahrheitswert) {
            b = k.wahr;
            return true;
        }
        if (k.art == Knotenart::Einstellig && k.op == Operator::Nicht && wahrheit(*k.kinder[0], b)) {
            b = !b;
            return true;
        }
        if (k.art != Knotenart::Zweistellig || k.op < Operator::Gleich || k.op > Operator::GroesserGleich) return false;
        Wert l, r;
        if (!wert(*k.kinder[0], l) || !wert(*k.kinder[1], r)) return false;
        switch (k.op) {
        case Operator::Gleich: b = l == r; break;
        case Operator::Ungleich: b = l != r; break;
        case Operator::Kleiner: b = l < r; break;
        case Operator::KleinerGleich: b = l <= r; break;
        case Operator::Groesser: b = l > r; break;
        default: b = l >= r; break;
        }
        return true;
    }

    static bool ergebnis(Operator op, Wert l, Wert r, Zahlart z, Wert& w) {
        return zahlen::ganz(op, l, r, z, w) == zahlen::Ganzbefund::Gut;
    }

    bool rechnen(const Knoten& k, Operator op, Wert l, Wert r, Zahlart z, Wert* aus = nullptr) {
        Wert w;
        if (ergebnis(op, l, r, z, w)) {
            if (aus) *aus = w;
            return true;
        }
        const bool teilen = op == Operator::Durch || op == Operator::Rest;
        if (teilen && r == 0)
            melden(rechenfehler, k,
                   op == Operator::Durch ? "hier wird durch null geteilt -- das Programm bräche beim Laufen sicher ab"
                                         : "hier wird der Rest einer Division durch null verlangt -- das Programm "
                                           "bräche beim Laufen sicher ab");
        else if (teilen)
            melden(rechenfehler, k,
                   "`" + text(l, z) + (op == Operator::Durch ? " / " : " % ") + text(r, z) + "` läuft in `" +
                       zahlartName(z) + "` über -- das Programm bräche beim Laufen sicher ab");
        else
            melden(rechenfehler, k,
                   "diese Rechnung läuft über: `" + text(l, z) +
                       (op == Operator::Plus ? " + " : op == Operator::Minus ? " - " : " * ") + text(r, z) +
                       "` passt nicht in `" + zahlartName(z) + "` -- Rust lehnt das schon vor dem Start ab");
        return false;
    }

    Typen& typen_;
    std::map<std::string, Wert> namen_;
};

}  // namespace

void konstantenPruefen(const std::vector<const Funktion*>& funktionen, Typen& typen) {
    Konstantenpruefer p(typen);
    for (const Funktion* f : funktionen)
        if (f->rumpf) p.funktion(*f);
    // rustc raises the lints of its constant propagation before the literal ones.
    for (Fehler& f : p.rechenfehler) typen.lints.push_back(std::move(f));
    for (Fehler& f : p.literalfehler) typen.lints.push_back(std::move(f));
}
