// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-program pass: signatures first, then each function's body in
// source order, each closed by giving its remaining inference variables
// their defaults and reporting what stayed unknown (E0282, E0283).
#include <algorithm>

#include "check/konstanten.h"
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

TypId Typen::von(const Knoten& k) const {
    auto it = knoten.find(&k);
    // A node with no entry gets the error type, which agrees with every other type.
    return it == knoten.end() ? tabelle.fehler() : it->second;
}

// Copy is decided by the trait table (`hatMerkmal`), not by the type's text.
bool Typen::istCopy(TypId t) const { return hatMerkmal(tabelle, t, Merkmal::Copy); }

Pruefer::Pruefer(const Programm& programm, Typen& typen)
    : programm_(programm), typen_(typen), tabelle_(typen.tabelle) {}

void Pruefer::allesPruefen() {
    // Items in source order: rustc reports the first error of the file.
    std::vector<const Struktur*> strukturen;
    for (const auto& s : programm_.strukturen) strukturen.push_back(&s.second);
    std::sort(strukturen.begin(), strukturen.end(),
              [](const Struktur* a, const Struktur* b) { return a->zeile < b->zeile; });
    std::vector<const Funktion*> funktionen;
    for (const auto& f : programm_.funktionen) funktionen.push_back(&f.second);
    std::sort(funktionen.begin(), funktionen.end(),
              [](const Funktion* a, const Funktion* b) { return a->zeile < b->zeile; });
    namenAufloesen(strukturen, funktionen);
    for (const Struktur* s : strukturen) ableitungenPruefen(*s);
    for (const auto& a : programm_.aufzaehlungen) ableitungenPruefen(a.second);
    konstantenTypenPruefen();
    // All signatures are typed before any body is checked, so a call to a function declared later
    // already sees its parameter and return types. A return type with `zeile` 0 was not written
    // and means `()`.
    for (const Funktion* f : funktionen) {
        for (const Parameter& p : f->parameter) typen_.parameter[&p] = typAus(p.typ);
        typen_.rueckgabe[f] = f->rueckgabetyp.zeile == 0 ? tabelle_.einheit() : typAus(f->rueckgabetyp);
    }
    for (const Funktion* f : funktionen) {
        // Functions without a body have only a signature to check.
        if (!f->rumpf) continue;
        funktionPruefen(*f);
        // Each body is closed before the next begins, since the collected sums, parses, negations
        // and nodes belong to one function.
        funktionAbschliessen();
    }
    erschoepfungenPruefen();
    konstantenPruefen(funktionen, typen_);
}

void Pruefer::funktionAbschliessen() {
    for (const Summe& s : summen_) {
        // By the end of the body, a sum's result type must be known. Only then is it unified with
        // the item type with its references stripped, so summing `&i32` items into `i32` agrees.
        const TypId ergebnis = flach(s.ergebnis);
        if (tabelle_[ergebnis].art == Typart::Variable)
            typfehler::melden(*s.knoten, "E0283",
                              "welcher Typ soll die Summe haben? Schreibe ihn dazu, etwa `let summe: i32 = "
                              "v.iter().sum();`");
        if (!vereinigen(ergebnis, ohneVerweise(s.element)))
            typfehler::melden(*s.knoten, "E0277",
                              "eine Summe von `" + zeigen(s.element) + "` ergibt kein `" + zeigen(ergebnis) + "`");
    }
    parsefehlerKlaeren();
    for (const Parseziel& p : parseziele_) {
        // The target is looked at after `vorgabe`, so a parse target constrained only by an
        // integer literal is checked as that default. An error type was already reported and is
        // let through.
        const Typ& ziel = tabelle_[vorgabe(p.ziel)];
        parsezielVerlangen(p.ziel);
        if (ziel.art != Typart::Ganzzahl && ziel.art != Typart::Kommazahl && ziel.art != Typart::Fehler)
            typfehler::melden(*p.knoten, "E0277",
                              "in `" + zeigen(p.ziel) + "` kann `parse` nicht umwandeln -- nur in Zahlentypen");
    }
    for (const Negation& n : negationen_) {
        const Typ t = tabelle_[vorgabe(n.typ)];
        // Only a type that is still unsigned after defaulting is rejected. For example, `-x` with
        // `x: u32` reports E0600.
        if (t.art == Typart::Ganzzahl && !breiteVon(t.zahl).vorzeichen)
            typfehler::melden(*n.knoten, "E0600",
                              "`-` geht nicht auf `" + zeigen(n.typ) +
                                  "` -- ein vorzeichenloser Typ hat keine negativen Werte");
    }
    for (const Knoten* k : funktionsknoten_) {
        TypId t = vorgabe(typen_.knoten[k]);
        if (k->art == Knotenart::Let) {
            const Typ typ = tabelle_[t];
            // A binding is open if its type, or its first type argument, is still a variable. For
            // example, `let v = Vec::new();` with nothing pushed stays `Vec<_>`.
            const bool offen = typ.art == Typart::Variable ||
                               (!typ.argumente.empty() && tabelle_[tief(typ.argumente[0])].art == Typart::Variable);
            if (offen)
                typfehler::melden(*k, "E0282",
                                  "der Typ von `" + k->text + "` bleibt offen (`" + zeigen(t) +
                                      "`) -- schreibe ihn dazu, etwa `let " + k->text + ": Vec<i32> = ...`");
        }
        // Whatever stayed open is no concern of the later passes.
        if (tabelle_[t].art == Typart::Variable) t = tabelle_.fehler();
        typen_.knoten[k] = t;
    }
    // These lists are cleared so that the next function starts empty.
    funktionsknoten_.clear();
    summen_.clear();
    negationen_.clear();
    parseziele_.clear();
}

void typenPruefen(const Programm& programm, Typen& typen) {
    // One checker is used per program; it writes everything it finds into `typen`.
    Pruefer pruefer(programm, typen);
    pruefer.allesPruefen();
}
