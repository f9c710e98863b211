// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The resolver and compiler: turns each function's syntax tree once into
// its compiled form. Names become slots of the call frame (every block, `for`
// pass and call makes its declarations in source order, so the visible
// declaration of a name is known before the run), calls find their callee,
// literals their value, and each node the operation it takes.
#include "eval/deuter.h"

#include <algorithm>
#include <unordered_set>

#include "eval/diagnose.h"
#include "eval/letpruefung.h"
#include "eval/methodencodes.h"

namespace {

// The names a function borrows as a whole somewhere: `&x`, `&mut x`, and the
// receiver of a method that is no built-in one (its `self` may be a
// reference). Every variable of such a name gets a cell; counting by name
// and not by declaration errs only on the side of a cell too many.
void geliehenSammeln(const Knoten& k, std::unordered_set<std::string>& namen) {
    if (!k.kinder.empty() && k.kinder[0]->art == Knotenart::Name &&
        (k.art == Knotenart::Ausleihe ||
         (k.art == Knotenart::Methodenaufruf && methodenCode(k.text) == Methode::Unbekannt)))
        namen.insert(k.kinder[0]->text);
    for (const auto& kind : k.kinder)
        if (kind) geliehenSammeln(*kind, namen);
}

}  // namespace

struct Deuter::Sicht {
    std::vector<std::pair<const std::string*, int32_t>> namen;
    int32_t naechster = 0;
    std::unordered_set<std::string> geliehen;  // see geliehenSammeln
    std::vector<bool> inZelle;                 // per slot
    int32_t suchen(const std::string& name) const {
        for (size_t i = namen.size(); i-- > 0;)
            if (*namen[i].first == name) return namen[i].second;
        return -1;
    }
    int32_t deklarieren(const std::string& name) {
        namen.emplace_back(&name, naechster);
        inZelle.push_back(geliehen.count(name) > 0);
        return naechster++;
    }
    // Resolves a name or declaration step to its slot.
    void aufloesen(Schritt& k, int32_t platz) const {
        k.platz = platz;
        k.inZelle = platz >= 0 && inZelle[size_t(platz)];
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

// The layout of a Vec whose elements have the type of `knoten` (`element`)
// or, for the Vec `knoten` makes, its element type: packed for floats,
// integers, bools and chars.
Ablage Deuter::ablageVon(const Knoten& knoten, bool element) const {
    TypId t = typen_.von(knoten);
    if (!element) {
        const Typ& vec = typen_.tabelle[t];
        if (vec.art != Typart::Vec || vec.argumente.empty()) return Ablage::Werte;
        t = vec.argumente[0];
    }
    const Typ& typ = typen_.tabelle[t];
    switch (typ.art) {
    case Typart::Kommazahl: return Ablage::Kommazahlen;
    case Typart::Ganzzahl:
        switch (typ.zahl) {
        case Zahlart::I8: return Ablage::I8;
        case Zahlart::U8: return Ablage::U8;
        case Zahlart::I16: return Ablage::I16;
        case Zahlart::U16: return Ablage::U16;
        case Zahlart::I32: return Ablage::I32;
        case Zahlart::U32: return Ablage::U32;
        default: return Ablage::Ganzzahlen;
        }
    case Typart::Bool: return Ablage::Wahrheitswerte;
    case Typart::Char: return Ablage::Zeichen;
    default: return Ablage::Werte;
    }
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
        geliehenSammeln(*f.rumpf, sicht.geliehen);
        for (const Parameter& p : f.parameter) sicht.deklarieren(p.name);
        plan.parameterzahl = f.parameter.size();
        if (std::find(sicht.inZelle.begin(), sicht.inZelle.end(), true) != sicht.inZelle.end())
            plan.parameterInZelle.assign(sicht.inZelle.begin(), sicht.inZelle.end());
        plan.rumpf = uebersetzen(*f.rumpf, sicht);
        if (!plan.rumpf->kinder.empty() && plan.rumpf->kinder.back()->art == Knotenart::Return)
            plan.rumpf->kinder.back()->amEnde = true;
        plan.plaetze = std::max<int32_t>(plan.rumpf->platzEnde, int32_t(f.parameter.size()));
    }
}

Schritt* Deuter::uebersetzen(const Knoten& knoten, Sicht& sicht) {
    uebersetzt_.emplace_back(knoten);
    Schritt& k = uebersetzt_.back();
    k.zahlart = zahlartVon(knoten);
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
        sicht.aufloesen(k, sicht.suchen(k.text));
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
        sicht.aufloesen(k, sicht.deklarieren(k.text));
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
        // A plain name as a pattern binds the scrutinee for its arm, as in
        // Rust; it matches anything.
        k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        for (size_t i = 1; i + 1 < knoten.kinder.size(); i += 2) {
            const Knoten& muster = *knoten.kinder[i];
            const size_t marke = sicht.namen.size();
            if (muster.art == Knotenart::Name && muster.text.find("::") == std::string::npos) {
                uebersetzt_.emplace_back(muster);
                Schritt& bindung = uebersetzt_.back();
                sicht.aufloesen(bindung, sicht.deklarieren(bindung.text));
                bindung.bindet = true;
                k.kinder.push_back(&bindung);
            } else {
                k.kinder.push_back(uebersetzen(muster, sicht));
            }
            k.kinder.push_back(uebersetzen(*knoten.kinder[i + 1], sicht));
            sicht.namen.resize(marke);
        }
        kinderFertig();
        k.zahlweg = zahlwegWaehlen(k);
        return &k;
    }
    case Knotenart::For: {
        if (!knoten.kinder.empty()) k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        size_t marke = sicht.namen.size();
        sicht.aufloesen(k, sicht.deklarieren(k.text));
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
    case Knotenart::VecMakro: k.ablage = ablageVon(knoten, false); break;
    case Knotenart::Index:
    case Knotenart::Aufloesung: k.ablage = ablageVon(knoten, true); break;
    case Knotenart::Methodenaufruf:
        k.methode = methodenCode(k.text);
        if ((k.methode == Methode::Unwrap || k.methode == Methode::Expect) && !knoten.kinder.empty())
            k.ausOption = typen_.tabelle[typen_.von(*knoten.kinder[0])].art == Typart::Option;
        break;
    case Knotenart::Aufruf: {
        const std::string& t = k.text;
        if (t == "String::from" || t == "String::new")
            k.aufrufart = Aufrufart::StringNeu;
        else if (t == "Vec::new" || t == "Vec::with_capacity") {
            k.aufrufart = Aufrufart::VecNeu;
            k.ablage = ablageVon(knoten, false);
        }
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
