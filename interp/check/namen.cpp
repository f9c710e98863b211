// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Name resolution: each name, called function, struct literal and written
// type must stand for something declared (E0425, E0422, E0412). It runs
// over all items in source order before any type is inferred, so that an
// unknown name is reported first wherever it stands, as rustc does.
#include "check/pruefer.h"
#include "check/typfehler.h"

void Pruefer::namenAufloesen(const std::vector<const Struktur*>& strukturen,
                             const std::vector<const Funktion*>& funktionen) {
    size_t s = 0, i = 0;
    // The type of an `impl` must be one of the program's.
    auto implPruefen = [&](const Typausdruck& t) {
        if (!programm_.strukturen.count(t.name) && !programm_.aufzaehlungen.count(t.name))
            typfehler::meldenAn(t.zeile, t.spalte, "E0425",
                                "den Typ `" + t.name + "` gibt es nicht -- `impl` steht bei einem eigenen Typ, etwa "
                                "`struct " + t.name + " { .. }` oder `enum " + t.name + " { .. }`");
    };
    for (const Funktion* f : funktionen) {
        for (; s < strukturen.size() && strukturen[s]->zeile < f->zeile; ++s)
            for (const Feld& feld : strukturen[s]->felder) typAus(feld.typ);
        for (; i < programm_.impls.size() && programm_.impls[i].zeile < f->zeile; ++i) implPruefen(programm_.impls[i]);
        std::vector<const std::string*> sicht;
        // Each function's scope starts with its parameter names and nothing else.
        for (const Parameter& p : f->parameter) {
            typAus(p.typ);
            sicht.push_back(&p.name);
        }
        if (f->rueckgabetyp.zeile != 0) typAus(f->rueckgabetyp);
        if (f->rumpf) namenIn(*f->rumpf, sicht);
    }
    // Structs and `impl`s after the last function come next, and constants come last, outside the
    // line order.
    for (; s < strukturen.size(); ++s)
        for (const Feld& feld : strukturen[s]->felder) typAus(feld.typ);
    for (; i < programm_.impls.size(); ++i) implPruefen(programm_.impls[i]);
    for (const auto& [name, c] : programm_.konstanten) {
        typAus(c.typ);
        // A top-level constant's value is resolved with no local names, so names in it can only be
        // constants, variants and the like.
        std::vector<const std::string*> keine;
        namenIn(*c.wert, keine);
    }
}

namespace {

// A constant's value is computed before the run: a local variable in it is E0435.
void keineVariablen(const Knoten& k, const std::vector<const std::string*>& sicht) {
    // Walks the whole value. Any `Name` that equals a local visible at the constant's position
    // gives E0435.
    if (k.art == Knotenart::Name)
        for (const std::string* n : sicht)
            if (*n == k.text)
                typfehler::melden(k, "E0435",
                                  "`" + k.text + "` ist eine Variable, der Wert einer Konstante steht aber schon vor "
                                  "dem Lauf fest -- nimm `let` statt `const`");
    for (const KnotenZeiger& kind : k.kinder) keineVariablen(*kind, sicht);
}

}  // namespace

// Resolves every name under `k`. `sicht` lists the visible local names as pointers into the syntax
// tree, and `marke` is where the scope opened by `k` begins.
void Pruefer::namenIn(const Knoten& k, std::vector<const std::string*>& sicht) {
    const size_t marke = sicht.size();
    // A `const` in a block leaves an empty block statement in its place.
    if (k.art == Knotenart::Ausdrucksanweisung && k.kinder.size() == 1 && k.kinder[0]->art == Knotenart::Block &&
        k.kinder[0]->kinder.empty())
        for (const auto& [name, c] : programm_.konstanten)
            if (c.anweisung == &k) keineVariablen(*c.wert, sicht);
    // Resolves the children from index `von` onwards in the current scope.
    auto kinder = [&](size_t von) {
        for (size_t i = von; i < k.kinder.size(); ++i) namenIn(*k.kinder[i], sicht);
    };
    switch (k.art) {
    case Knotenart::Name: {
        // The lookup order is: locals (a linear scan of `sicht`), then constants, then variants.
        // Only after all three fail are `varianteVerlangen` and the E0424/E0425 reports reached.
        for (const std::string* n : sicht)
            if (*n == k.text) return;
        if (konstante(k.text) >= 0 || programm_.konstanten.count(k.text)) return;
        Variantenfund f;
        if (varianteFinden(k.text, f)) return;
        varianteVerlangen(k.text, k);
        if (k.text == "self")
            typfehler::melden(k, "E0424",
                              "`self` gibt es nur in einer Methode, die `self`, `&self` oder `&mut self` als ersten "
                              "Parameter nimmt");
        typfehler::melden(k, "E0425", "`" + k.text + "` gibt es hier nicht -- kein `let` davor erklärt diesen Namen");
    }
    case Knotenart::Aufruf: {
        // A variable of that name hides the function; calling it is a type
        // error (E0618), found by the type check.
        bool variable = false;
        // A local of the same name turns off the variant lookup and the missing-function errors.
        for (const std::string* n : sicht) variable = variable || *n == k.text;
        Variantenfund f;
        // A variant constructor call such as `Some(x)` only needs its arguments resolved.
        if (!variable && varianteFinden(k.text, f)) {
            kinder(0);
            return;
        }
        if (!variable) varianteVerlangen(k.text, k);
        bool eingabe = false;
        const bool strom = !variable && istStrompfad(k.text, eingabe);
        // `io::` paths need `use std::io;`, and a bare stream function needs its own `use
        // std::io::<name>;`.
        if (strom && k.text.compare(0, 4, "io::") == 0 && !importiert("std::io"))
            typfehler::melden(k, "E0433", "`io` ist hier unbekannt -- es fehlt `use std::io;` am Anfang der Datei");
        if (strom && k.text.find("::") == std::string::npos && !importiert("std::io::" + k.text))
            typfehler::melden(k, "E0425", "die Funktion `" + k.text + "` gibt es nicht -- es fehlt `use std::io::" +
                                              k.text + ";`");
        // The split is at the last `::`: `Punkt::neu` gives the type `Punkt` and the function
        // `neu`.
        const size_t trenner = k.text.rfind("::");
        // A missing function under a declared struct gets the more specific E0599, which is tested
        // before the general E0425.
        if (!variable && !strom && !programm_.funktionen.count(k.text) && !istEingebauteFunktion(k.text) &&
            trenner != std::string::npos && programm_.strukturen.count(k.text.substr(0, trenner)))
            typfehler::melden(k, "E0599",
                              "`" + k.text.substr(0, trenner) + "` hat keine Funktion `" + k.text.substr(trenner + 2) +
                                  "` -- sie gehört in einen `impl`-Block dieses Typs");
        if (!variable && !strom && !programm_.funktionen.count(k.text) && !istEingebauteFunktion(k.text) &&
            !tupelstrukturFinden(k.text))
            typfehler::melden(k, "E0425", "die Funktion `" + k.text + "` gibt es nicht");
        kinder(0);
        return;
    }
    case Knotenart::Strukturliteral: {
        Variantenfund f;
        if (!programm_.strukturen.count(k.text) && !varianteFinden(k.text, f)) {
            varianteVerlangen(k.text, k);
            typfehler::melden(k, "E0422", "die Struktur `" + k.text + "` ist nicht erklärt");
        }
        kinder(0);
        return;
    }
    case Knotenart::Umwandlung:
        kinder(0);
        typAus(*k.typangabe);
        return;
    case Knotenart::Let:
        // The initializer is resolved before the name is pushed, so in `let x = x + 1;` the right
        // side sees the earlier `x`. `return` skips the cut, so the name stays visible for the
        // rest of the enclosing block.
        kinder(0);
        if (k.typangabe) typAus(*k.typangabe);
        sicht.push_back(&k.text);
        return;
    case Knotenart::For:
        // The iterated expression is resolved before the loop variable exists. The variable leaves
        // scope through the final cut after `break`.
        namenIn(*k.kinder[0], sicht);
        sicht.push_back(&k.text);
        kinder(1);
        break;
    case Knotenart::Match:
        namenIn(*k.kinder[0], sicht);
        // The scrutinee is child 0, followed by pairs of pattern and arm. A guard (`Waechter`)
        // holds the pattern and its condition. Each arm's names are dropped before the next arm.
        for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
            const Knoten& muster = *k.kinder[i];
            // The names a pattern binds are seen by its guard and its arm.
            if (muster.art == Knotenart::Waechter) {
                musterNamen(*muster.kinder[0], sicht);
                namenIn(*muster.kinder[1], sicht);
            } else {
                musterNamen(muster, sicht);
            }
            namenIn(*k.kinder[i + 1], sicht);
            sicht.resize(marke);
        }
        return;
    case Knotenart::IfLet:
        // The value is resolved before the pattern's names exist. Those names reach only the
        // then-branch, and the optional else-branch is resolved after the cut.
        namenIn(*k.kinder[1], sicht);
        musterNamen(*k.kinder[0], sicht);
        namenIn(*k.kinder[2], sicht);
        sicht.resize(marke);
        if (k.kinder.size() > 3) namenIn(*k.kinder[3], sicht);
        return;
    case Knotenart::WhileLet:
        namenIn(*k.kinder[1], sicht);
        musterNamen(*k.kinder[0], sicht);
        namenIn(*k.kinder[2], sicht);
        // `break` leads to the final cut, which ends the pattern's names after the body.
        break;
    case Knotenart::LetMuster:
        // The initializer, annotation and `else` are resolved without the pattern's names. The
        // names are pushed last and kept, like a plain `let`, for the rest of the block.
        namenIn(*k.kinder[1], sicht);
        if (k.typangabe) typAus(*k.typangabe);
        if (k.kinder.size() > 2) namenIn(*k.kinder[2], sicht);
        sicht.resize(marke);
        musterNamen(*k.kinder[0], sicht);
        return;
    default: kinder(0); break;
    }
    // Blocks and loop bodies end the scope of what they declared.
    sicht.resize(marke);
}
