// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The operators and casts: arithmetic on two numbers of one type (E0308 for
// two different integer types, E0277 for an integer with a float), `+` of
// `String` and `&str`, comparisons (E0308, E0277, E0369), `&&`/`||`, `-`
// and `!` (E0600), and `as` (E0054, E0604, E0605, E0606).
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"
#include "front/zahlarten.h"

namespace {

const char* operatorText(Operator op) {
    switch (op) {
    case Operator::Plus: return "+";
    case Operator::Minus: return "-";
    case Operator::Mal: return "*";
    case Operator::Durch: return "/";
    case Operator::Rest: return "%";
    case Operator::Gleich: return "==";
    case Operator::Ungleich: return "!=";
    case Operator::Kleiner: return "<";
    case Operator::KleinerGleich: return "<=";
    case Operator::Groesser: return ">";
    case Operator::GroesserGleich: return ">=";
    case Operator::Und: return "&&";
    case Operator::Oder: return "||";
    default: return "?";
    }
}

bool istRechnung(Operator op) { return op >= Operator::Plus && op <= Operator::Rest; }
bool istVergleich(Operator op) { return op >= Operator::Gleich && op <= Operator::GroesserGleich; }

}  // namespace

TypId Pruefer::zweistellig(const Knoten& k, Operator op, const Knoten& links, const Knoten& rechts, bool zuweisend) {
    const std::string zeichen = std::string(operatorText(op)) + (zuweisend ? "=" : "");
    if (op == Operator::Und || op == Operator::Oder) {
        for (const Knoten* seite : {&links, &rechts}) {
            const TypId t = ausdruck(*seite, tabelle_.boolTyp());
            if (!vereinigen(tabelle_.boolTyp(), t))
                typfehler::melden(*seite, "E0308", "`" + zeichen + "` verlangt `bool`, hier steht `" + zeigen(t) + "`");
        }
        return tabelle_.boolTyp();
    }
    const TypId l = ausdruck(links);
    parsezielVerlangen(l);
    const TypId r = ausdruck(rechts, l);
    if (istVergleich(op)) {
        const TypId lb = ohneVerweise(l), rb = ohneVerweise(r);
        const bool lText = tabelle_[lb].art == Typart::String || tabelle_[lb].art == Typart::Str;
        const bool rText = tabelle_[rb].art == Typart::String || tabelle_[rb].art == Typart::Str;
        // `String == &str` and its mirror compare texts, as std's impls allow,
        // also behind as many references on each side (`&String == &str`).
        TypId lk = flach(l), rk = flach(r);
        while (tabelle_[lk].art == Typart::Verweis && tabelle_[rk].art == Typart::Verweis) {
            lk = flach(tabelle_[lk].argumente[0]);
            rk = flach(tabelle_[rk].argumente[0]);
        }
        if (!(lText && rText && (tabelle_[lk].art == Typart::String || tabelle_[rk].art == Typart::String))) {
            // A reference against a value: `==` finds no impl (E0277), an
            // ordering wants the same type on the right (E0308).
            if (istZahl(lb) && istZahl(rb) && tabelle_[flach(l)].art == Typart::Verweis &&
                tabelle_[flach(r)].art != Typart::Verweis) {
                const std::string m = "`" + zeigen(l) + "` lässt sich nicht mit `" + zeigen(r) +
                                      "` vergleichen -- mit `*` vor dem Verweis wird der Wert verglichen";
                if (op == Operator::Gleich || op == Operator::Ungleich) typfehler::melden(k, "E0277", m);
                typfehler::melden(rechts, "E0308", m);
            }
            if (!vereinigen(l, r)) {
                // A literal on the left finds no impl for the right side's
                // type; a known type wants the same on the right.
                const Typ lt = tabelle_[flach(l)];
                // A text looks for a `PartialEq` impl for the right side's type.
                if ((lt.art == Typart::Variable && lt.variable != Variablenart::Allgemein) || lText)
                    typfehler::melden(k, "E0277",
                                      "`" + zeigen(l) + "` lässt sich nicht mit `" + zeigen(r) + "` vergleichen");
                typfehler::unpassend(rechts, zeigen(l), zeigen(r), "");
            }
        }
        const Merkmal m = op == Operator::Gleich || op == Operator::Ungleich ? Merkmal::PartialEq : Merkmal::PartialOrd;
        if (!hatMerkmal(tabelle_, tief(l), m))
            typfehler::melden(k, "E0369", "`" + zeichen + "` geht nicht auf `" + zeigen(l) + "`");
        return tabelle_.boolTyp();
    }
    if (!istRechnung(op)) return tabelle_.fehler();
    // `x += 1` on a reference: the operator applies to the value behind it.
    if (zuweisend && tabelle_[flach(l)].art == Typart::Verweis)
        typfehler::melden(k, "E0368",
                          "`" + zeichen + "` geht nicht auf den Verweis `" + zeigen(l) +
                              "` -- mit `*` davor wird der Wert dahinter geändert");
    // Arithmetic looks through one shared reference on either side
    // (`&i32 + i32`), as std's impls do; not through `&mut`.
    auto zahlTeil = [this](TypId t) {
        const Typ x = tabelle_[flach(t)];
        if (x.art == Typart::Verweis && !x.veraenderlich && istZahl(x.argumente[0])) return flach(x.argumente[0]);
        return flach(t);
    };
    const TypId lz = zahlTeil(l), rz = zahlTeil(r);
    const Typ lt = tabelle_[lz];
    if (lt.art == Typart::Fehler || tabelle_[rz].art == Typart::Fehler) return tabelle_.fehler();
    if (istZahl(lz)) {
        if (istZahl(rz)) {
            const bool gleicheArt = istGanz(lz) == istGanz(rz);
            if (vereinigen(lz, rz)) return lz;
            // Two integer (or two float) types meet as E0308 at the right
            // operand; an integer with a float finds no impl (E0277).
            if (gleicheArt) {
                // The hint converts the narrower side: `as` towards the
                // narrower type would cut values off.
                const Zahlart la = zahlartVon(zeigen(lz)), ra = zahlartVon(zeigen(rz));
                const bool linksWeiten = la != Zahlart::Keine && ra != Zahlart::Keine && fasstAlle(ra, la) &&
                                         !fasstAlle(la, ra);
                typfehler::unpassend(rechts, zeigen(lz), zeigen(rz),
                                     linksWeiten ? "Rust wandelt Zahlen nie von selbst um -- die linke Seite mit `as " +
                                                       zeigen(rz) + "` umwandeln, dann geht nichts verloren"
                                                 : "Rust wandelt Zahlen nie von selbst um -- mit `as " + zeigen(lz) +
                                                       "` umwandeln");
            }
        } else if (tabelle_[rz].art == Typart::Variable) {
            if (vereinigen(lz, rz)) return lz;
        }
        typfehler::melden(k, "E0277",
                          "`" + zeichen + "` geht nicht zwischen `" + zeigen(lz) + "` und `" + zeigen(rz) +
                              "`. Rust wandelt nie von selbst um -- schreibe `as f64` an die Ganzzahl oder gleich "
                              "`2.0` statt `2`");
    }
    if (lt.art == Typart::String && op == Operator::Plus) {
        if (!angleichbar(tabelle_.str(), r))
            typfehler::unpassend(rechts, "&str", zeigen(r),
                                 tabelle_[flach(r)].art == Typart::String
                                     ? "an einen `String` wird mit `+` ein `&str` gehängt: `&` davor schreiben"
                                     : "");
        return tabelle_.string();
    }
    if (lt.art == Typart::Variable) {
        vereinigen(l, r);
        return l;
    }
    std::string m = "`" + zeichen + "` geht nicht auf `" + zeigen(l) + "`";
    if (tabelle_[flach(l)].art == Typart::Verweis && tabelle_[ohneVerweise(l)].art == Typart::Str &&
        op == Operator::Plus)
        m += " -- zwei `&str` lassen sich nicht addieren; `.to_string()` macht aus dem linken einen `String`";
    typfehler::melden(k, "E0369", m);
}

TypId Pruefer::einstellig(const Knoten& k, TypId erwartet) {
    const Knoten& operand = *k.kinder[0];
    const TypId t = ausdruck(operand, k.op == Operator::Minus ? erwartet : -1);
    const TypId f = flach(t);
    const Typ typ = tabelle_[f];
    if (typ.art == Typart::Fehler || (typ.art == Typart::Variable && typ.variable == Variablenart::Allgemein))
        return t;
    if (k.op == Operator::Minus) {
        if (typ.art == Typart::Variable && typ.variable == Variablenart::Ganz) {
            negationen_.push_back(Negation{&k, t});
            return t;
        }
        if (istKomma(f) || (typ.art == Typart::Ganzzahl && breiteVon(typ.zahl).vorzeichen)) return t;
        std::string m = "`-` geht nicht auf `" + zeigen(t) + "`";
        if (typ.art == Typart::Ganzzahl) m += " -- ein vorzeichenloser Typ hat keine negativen Werte";
        typfehler::melden(k, "E0600", m);
    }
    if (typ.art == Typart::Bool || istGanz(f)) return t;
    typfehler::melden(k, "E0600", "`!` geht nicht auf `" + zeigen(t) + "`");
}

TypId Pruefer::umwandlung(const Knoten& k) {
    const TypId ziel = typAus(*k.typangabe);
    const TypId quelle = flach(ausdruck(*k.kinder[0], ziel));
    const Typ q = tabelle_[quelle];
    const Typ z = tabelle_[ziel];
    if (q.art == Typart::Fehler || quelle == ziel) return ziel;
    const bool zielZahl = z.art == Typart::Ganzzahl || z.art == Typart::Kommazahl;
    const std::string text = "`" + zeigen(quelle) + " as " + zeigen(ziel) + "`";
    if (!zielZahl && z.art != Typart::Char && z.art != Typart::Bool) {
        typfehler::melden(k, "E0605", text + " geht nicht -- `as` wandelt nur einfache Typen wie Zahlen um");
    }
    if (istZahl(quelle)) {
        if (zielZahl) return ziel;
        if (z.art == Typart::Bool)
            typfehler::melden(k, "E0054", text + " geht nicht -- vergleiche statt dessen: `x != 0`");
        // `as char` only from u8; a literal written right there becomes one,
        // any other integer of open type is an i32 by then.
        if (k.kinder[0]->art == Knotenart::Ganzzahl && q.art == Typart::Variable &&
            vereinigen(quelle, tabelle_.zahl(Zahlart::U8)))
            return ziel;
        if (q.art == Typart::Ganzzahl && q.zahl == Zahlart::U8) return ziel;
        typfehler::melden(k, "E0604", "`" + zeigen(vorgabe(quelle)) + " as " + zeigen(ziel) +
                                          "` geht nicht -- nur `u8` lässt sich mit `as` in `char` umwandeln");
    }
    if ((q.art == Typart::Bool || q.art == Typart::Char) && z.art == Typart::Ganzzahl) return ziel;
    if (q.art == Typart::Variable) return ziel;
    if (q.art == Typart::Verweis || q.art == Typart::Bool || q.art == Typart::Char)
        typfehler::melden(k, "E0606", text + " geht nicht");
    typfehler::melden(k, "E0605", text + " geht nicht -- `as` wandelt nur einfache Typen wie Zahlen um");
}
