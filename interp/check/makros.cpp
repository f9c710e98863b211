// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The macros: each placeholder of a format template needs its argument's
// type to have the trait it asks for (E0277): Display for `{}`, Debug for
// `{:?}`, an integer for `{:x}` `{:o}` `{:b}`, a number for `{:e}`; widths
// and precisions taken from arguments are `usize`. `assert!` wants a
// `bool`, `assert_eq!`/`assert_ne!` two comparable Debug values (E0308,
// E0369, E0277); `panic!` and its kin never return, `format!` gives a String.
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"
#include "front/vorlage.h"

namespace {

const char* formatName(Formatart art) {
    switch (art) {
    case Formatart::HexKlein: return "{:x}";
    case Formatart::HexGross: return "{:X}";
    case Formatart::Oktal: return "{:o}";
    case Formatart::Binaer: return "{:b}";
    case Formatart::ExpKlein: return "{:e}";
    case Formatart::ExpGross: return "{:E}";
    case Formatart::Debug: return "{:?}";
    default: return "{}";
    }
}

}  // namespace

void Pruefer::formatargumente(const Knoten& k) {
    const Vorlage* v = k.vorlage.get();
    const size_t erstes = v ? v->erstesKind : k.kinder.size();
    std::vector<TypId> typen;
    for (size_t i = erstes; i < k.kinder.size(); ++i) typen.push_back(ausdruck(*k.kinder[i]));
    if (!v) return;
    for (const Platzhalter& p : v->platzhalter) {
        for (const int32_t aus : {p.breiteAus, p.genauigkeitAus})
            if (aus >= 0 && size_t(aus) < typen.size())
                angleichen(tabelle_.usize(), typen[size_t(aus)], *k.kinder[erstes + size_t(aus)]);
        if (p.argument >= typen.size()) continue;
        const Knoten& a = *k.kinder[erstes + p.argument];
        const TypId t = typen[p.argument];
        const Formatart art = p.angabe.art;
        if (art == Formatart::Anzeige || art == Formatart::Debug) {
            const bool debug = art == Formatart::Debug;
            const Merkmal m = debug ? Merkmal::Debug : Merkmal::Display;
            if (hatMerkmal(tabelle_, tief(t), m)) continue;
            std::string meldung = "`" + zeigen(t) + "` lässt sich nicht mit `" + formatName(art) +
                                  "` ausgeben -- es fehlt `" + merkmalName(m) + "`";
            if (!debug && hatMerkmal(tabelle_, tief(t), Merkmal::Debug)) meldung += "; `{:?}` zeigt den Wert";
            if (debug && tabelle_[ohneVerweise(t)].art == Typart::Struktur)
                meldung += "; schreibe `#[derive(Debug)]` über die Struktur";
            typfehler::melden(a, "E0277", meldung);
        }
        // The radix forms exist for integers, the exponent forms for all numbers.
        const bool exponent = art == Formatart::ExpKlein || art == Formatart::ExpGross;
        const TypId basis = ohneVerweise(t);
        if (istGanz(basis) || (exponent && istZahl(basis)) || tabelle_[flach(basis)].art == Typart::Fehler) continue;
        typfehler::melden(a, "E0277",
                          std::string("`") + formatName(art) + "` gibt es nur für " +
                              (exponent ? "Zahlen" : "Ganzzahlen") + ", hier steht `" + zeigen(t) + "`");
    }
}

TypId Pruefer::makro(const Knoten& k) {
    switch (k.makro) {
    case Makroart::Panik:
    case Makroart::Todo:
    case Makroart::Nichtimplementiert:
    case Makroart::Unerreichbar: formatargumente(k); return tabelle_.nie();
    case Makroart::Assert: {
        const TypId t = ausdruck(*k.kinder[0], tabelle_.boolTyp());
        if (!vereinigen(tabelle_.boolTyp(), t))
            typfehler::melden(*k.kinder[0], "E0308", "`assert!` verlangt `bool`, hier steht `" + zeigen(t) + "`");
        formatargumente(k);
        return tabelle_.einheit();
    }
    case Makroart::AssertGleich:
    case Makroart::AssertUngleich: {
        // Both sides compare as `==` does and print with Debug when they differ.
        zweistellig(k, Operator::Gleich, *k.kinder[0], *k.kinder[1], false);
        for (size_t i = 0; i < 2; ++i) {
            const TypId t = typen_.knoten[k.kinder[i].get()];
            if (!hatMerkmal(tabelle_, tief(t), Merkmal::Debug))
                typfehler::melden(*k.kinder[i], "E0277",
                                  "`" + zeigen(t) + "` lässt sich nicht mit `{:?}` ausgeben -- es fehlt `Debug`");
        }
        formatargumente(k);
        return tabelle_.einheit();
    }
    case Makroart::Dbg: {
        const TypId t = ausdruck(*k.kinder[0]);
        if (!hatMerkmal(tabelle_, tief(t), Merkmal::Debug))
            typfehler::melden(*k.kinder[0], "E0277",
                              "`" + zeigen(t) + "` lässt sich nicht mit `dbg!` zeigen -- es fehlt `Debug`");
        return t;
    }
    case Makroart::Schreiben: return schreibziel(k);
    case Makroart::Format: formatargumente(k); return tabelle_.string();
    case Makroart::Ausgabe:
    case Makroart::Fehlerausgabe: formatargumente(k); return tabelle_.einheit();
    }
    return tabelle_.einheit();
}
