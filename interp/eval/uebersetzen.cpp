// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The resolver and compiler: turns each function's syntax tree once into
// its compiled form. Names become slots of the call frame (every block, `for`
// pass and call makes its declarations in source order, so the visible
// declaration of a name is known before the run), calls find their callee,
// literals their value, and each node the operation it takes.
#include "eval/deuter.h"

#include <algorithm>

#include "eval/diagnose.h"
#include "eval/letpruefung.h"
#include "eval/methodencodes.h"

struct Deuter::Sicht {
    std::vector<std::pair<const std::string*, int32_t>> namen;
    int32_t naechster = 0;
    // Inside the alternatives of a pattern (`(x, 0) | (0, x)`): where its
    // names begin; each alternative binds the same name to the same slot.
    size_t alternativen = SIZE_MAX;
    // The slot of a name a pattern binds.
    int32_t bindungsplatz(const std::string& name) {
        for (size_t i = alternativen; i < namen.size(); ++i)
            if (*namen[i].first == name) return namen[i].second;
        return deklarieren(name);
    }
    int32_t suchen(const std::string& name) const {
        for (size_t i = namen.size(); i-- > 0;)
            if (*namen[i].first == name) return namen[i].second;
        return -1;
    }
    int32_t deklarieren(const std::string& name) {
        namen.emplace_back(&name, naechster);
        return naechster++;
    }
};

// The number type a step computes in, from the type check (see Schritt).
Zahlart Deuter::zahlartVon(const Knoten& knoten) const {
    const Knoten* typisiert = &knoten;
    if (knoten.art == Knotenart::Methodenaufruf && methodenCode(knoten.text) == Methode::Parse) {
        // `parse` computes in its target: the T of its Result<T, _>.
        const Typ& ergebnis = typen_.tabelle[typen_.von(knoten)];
        return ergebnis.argumente.empty() ? Zahlart::Keine : typen_.tabelle[ergebnis.argumente[0]].zahl;
    }
    if (knoten.art == Knotenart::Zuweisung || knoten.art == Knotenart::Methodenaufruf)
        typisiert = knoten.kinder.empty() ? nullptr : knoten.kinder[0].get();
    if (!typisiert) return Zahlart::Keine;
    TypId t = typen_.von(*typisiert);
    while (typen_.tabelle[t].art == Typart::Verweis) t = typen_.tabelle[t].argumente[0];
    return typen_.tabelle[t].zahl;
}

void Deuter::vorbereiten() {
    // Every function gets its plan first, so that calls resolve to it
    // wherever they stand.
    for (auto& eintrag : programm_.funktionen) {
        Funktionsplan& plan = plaene_[eintrag.first];
        plan.quelle = &eintrag.second;
    }
    for (auto& eintrag : plaene_) {
        Funktionsplan& plan = eintrag.second;
        const Funktion& f = *plan.quelle;
        if (!f.rumpf) continue;
        Sicht sicht;
        for (const Parameter& p : f.parameter) sicht.deklarieren(p.name);
        plan.rumpf = uebersetzen(*f.rumpf, sicht);
        plan.plaetze = std::max<int32_t>(plan.rumpf->platzEnde, int32_t(f.parameter.size()));
    }
}

Schritt* Deuter::uebersetzen(const Knoten& knoten, Sicht& sicht) {
    uebersetzt_.emplace_back(knoten);
    Schritt& k = uebersetzt_.back();
    k.zahlart = zahlartVon(knoten);
    auto bezug = typen_.varianten.find(&knoten);
    if (bezug != typen_.varianten.end()) {
        k.variante = namen_.holen(bezug->second.name);
        k.variantendecl = bezug->second.variante;
    }
    // A tuple or enum that is Copy is copied where it is handed on.
    if (k.art == Knotenart::Name || k.art == Knotenart::Let || k.art == Knotenart::Bindung) {
        const Typ& t = typen_.tabelle[typen_.von(knoten)];
        k.kopieren = (t.art == Typart::Tupel || t.art == Typart::Aufzaehlung || t.art == Typart::Option ||
                      t.art == Typart::Result) &&
                     typen_.istCopy(typen_.von(knoten));
    }
    // Children are compiled in source order, except where a declaration
    // must become visible between them (Let, For) or a scope ends (Block).
    auto kinderUebersetzen = [&](size_t von) {
        for (size_t i = von; i < knoten.kinder.size(); ++i) k.kinder.push_back(uebersetzen(*knoten.kinder[i], sicht));
    };
    auto kinderFertig = [&] {
        for (size_t i = 0; i < k.kinder.size() && i < 3; ++i) k.kind[i] = k.kinder[i];
    };
    switch (k.art) {
    case Knotenart::Name: {
        if (k.variante) {
            // A unit variant is a constant.
            k.literal = variantenwert(k.variante);
            return &k;
        }
        k.platz = sicht.suchen(k.text);
        k.rein = true;
        // A number type's constant (`i32::MAX`) is a literal of its type.
        Zahlkonstante c;
        if (k.platz < 0 && zahlkonstanteSuchen(k.text, c)) {
            k.literal = istGanzart(c.art) ? ganzzahl(c.ganz) : kommazahl(c.komma);
            k.rein = false;
        }
        k.zahlweg = zahlwegWaehlen(k);
        return &k;
    }
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert:
        k.literal = k.art == Knotenart::Ganzzahl     ? ganzzahl(knoten.zahl)
                    : k.art == Knotenart::Kommazahl ? kommazahl(knoten.kommazahl)
                                                    : wahrheitswert(knoten.wahr);
        k.rein = true;
        k.zahlweg = zahlwegWaehlen(k);
        return &k;
    case Knotenart::Let: {
        kinderUebersetzen(0);
        kinderFertig();
        k.annotation = annotationsklassen(k.zusatz);
        k.platz = sicht.deklarieren(k.text);
        return &k;
    }
    case Knotenart::Block: {
        if (k.wildcard) return &k;
        size_t marke = sicht.namen.size();
        k.platz = sicht.naechster;
        kinderUebersetzen(0);
        kinderFertig();
        k.platzEnde = sicht.naechster;
        sicht.namen.resize(marke);
        return &k;
    }
    case Knotenart::Match: {
        // A pattern's names are seen by its guard and its arm.
        k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        for (size_t i = 1; i + 1 < knoten.kinder.size(); i += 2) {
            const size_t marke = sicht.namen.size();
            k.kinder.push_back(uebersetzen(*knoten.kinder[i], sicht));
            k.kinder.push_back(uebersetzen(*knoten.kinder[i + 1], sicht));
            sicht.namen.resize(marke);
        }
        kinderFertig();
        k.zahlweg = zahlwegWaehlen(k);
        return &k;
    }
    case Knotenart::Bindung:
        k.verweisBindung = knoten.verweisBindung;
        kinderUebersetzen(0);
        kinderFertig();
        k.platz = sicht.bindungsplatz(k.text);
        k.bindet = true;
        return &k;
    case Knotenart::Zweistellig:
        if (k.op == Operator::Alternative) {
            const size_t vorher = sicht.alternativen;
            if (vorher == SIZE_MAX) sicht.alternativen = sicht.namen.size();
            kinderUebersetzen(0);
            kinderFertig();
            sicht.alternativen = vorher;
            return &k;
        }
        break;
    case Knotenart::Variantenmuster:
        // A name that is no variant binds, as in Rust.
        if (!k.variante) {
            k.platz = sicht.bindungsplatz(k.text);
            k.bindet = true;
            return &k;
        }
        kinderUebersetzen(0);
        kinderFertig();
        for (Schritt* teil : k.kinder)
            if (!teil->zusatz.empty()) teil->feldname = namen_.holen(teil->zusatz);
        return &k;
    case Knotenart::IfLet:
    case Knotenart::WhileLet:
    case Knotenart::LetMuster: {
        // The value is resolved before the pattern declares its names; the
        // names are seen by the body, not by `else`.
        Schritt* wert = uebersetzen(*knoten.kinder[1], sicht);
        const size_t marke = sicht.namen.size();
        Schritt* sonst = nullptr;
        if (k.art == Knotenart::LetMuster && knoten.kinder.size() > 2) sonst = uebersetzen(*knoten.kinder[2], sicht);
        k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        k.kinder.push_back(wert);
        if (k.art != Knotenart::LetMuster) k.kinder.push_back(uebersetzen(*knoten.kinder[2], sicht));
        if (k.art != Knotenart::LetMuster) sicht.namen.resize(marke);
        if (k.art == Knotenart::IfLet && knoten.kinder.size() > 3) k.kinder.push_back(uebersetzen(*knoten.kinder[3], sicht));
        if (sonst) k.kinder.push_back(sonst);
        kinderFertig();
        return &k;
    }
    case Knotenart::For: {
        if (!knoten.kinder.empty()) k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        size_t marke = sicht.namen.size();
        k.platz = sicht.deklarieren(k.text);
        kinderUebersetzen(1);
        kinderFertig();
        sicht.namen.resize(marke);
        return &k;
    }
    case Knotenart::Umwandlung:
        if (k.zahlart != Zahlart::Keine)
            k.umwandlungsziel = istGanzart(k.zahlart) ? Umwandlungsziel::Ganz : Umwandlungsziel::Komma;
        else if (typen_.tabelle[typen_.von(knoten)].art == Typart::Char)
            k.umwandlungsziel = Umwandlungsziel::Zeichen;
        break;
    case Knotenart::Feldzugriff: k.feldname = namen_.holen(k.text); break;
    case Knotenart::Methodenaufruf:
        k.methode = methodenCode(k.text);
        if ((k.methode == Methode::Unwrap || k.methode == Methode::Expect) && !knoten.kinder.empty())
            k.ausOption = typen_.tabelle[typen_.von(*knoten.kinder[0])].art == Typart::Option;
        break;
    case Knotenart::Aufruf: {
        const std::string& t = k.text;
        auto tupelstruktur = programm_.strukturen.find(t);
        if (k.variante && tupelstruktur != programm_.strukturen.end() && tupelstruktur->second.tupelform)
            k.aufrufart = Aufrufart::Tupelstruktur;
        else if (k.variante)
            k.aufrufart = Aufrufart::Variante;
        else if (t == "char::from_u32" || t == "std::char::from_u32")
            k.aufrufart = Aufrufart::ZeichenAusZahl;
        else if (t == "String::from" || t == "String::new")
            k.aufrufart = Aufrufart::StringNeu;
        else if (t == "Vec::new" || t == "Vec::with_capacity")
            k.aufrufart = Aufrufart::VecNeu;
        else if (t == "std::mem::swap" || t == "mem::swap" || t == "swap")
            k.aufrufart = Aufrufart::Tausch;
        else if (t == "std::io::stdin" || t == "io::stdin" || t == "std::io::stdout" || t == "io::stdout" ||
                 t == "stdin" || t == "stdout") {
            k.aufrufart = t.compare(t.size() - 5, 5, "stdin") == 0 ? Aufrufart::Standardeingabe
                                                                   : Aufrufart::Standardausgabe;
        }
        else {
            auto it = plaene_.find(t);
            if (it != plaene_.end() && it->second.quelle->rumpf) {
                k.aufrufart = Aufrufart::Eigene;
                k.funktion = &it->second;
            }
        }
        break;
    }
    case Knotenart::Strukturliteral: {
        literalplaene_.emplace_back();
        Literalplan& plan = literalplaene_.back();
        auto it = programm_.strukturen.find(k.text);
        if (it != programm_.strukturen.end()) plan.struktur = &it->second;
        plan.name = namen_.holen(k.text);
        for (auto& kind : knoten.kinder) plan.felder.push_back(namen_.holen(kind->zusatz));
        k.strukturplan = &plan;
        break;
    }
    default: break;
    }
    kinderUebersetzen(0);
    kinderFertig();
    // What a macro formats learns the type of its integers.
    if (k.art == Knotenart::Makro)
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            TypId t = typen_.von(*knoten.kinder[i]);
            while (!typen_.tabelle[t].argumente.empty()) t = typen_.tabelle[t].argumente[0];
            k.kinder[i]->zahlenart = typen_.tabelle[t].zahl;
        }
    // `*r`, `p.x` and `v[i - 1]` on pure reads are as free of side effects.
    if ((k.art == Knotenart::Aufloesung || k.art == Knotenart::Feldzugriff) && !k.kinder.empty())
        k.rein = k.kind[0]->rein;
    if (k.art == Knotenart::Index && k.kinder.size() == 2) k.rein = k.kind[0]->rein && k.kind[1]->zahlweg;
    k.zahlweg = zahlwegWaehlen(k);
    return &k;
}

// Running `main`
