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

// Whether a pattern binds a part by `ref` or `ref mut`.
bool bindetVerweis(const Knoten& muster) {
    if (muster.art == Knotenart::Bindung && muster.verweisBindung) return true;
    for (const auto& kind : muster.kinder)
        if (kind && bindetVerweis(*kind)) return true;
    return false;
}

// The names a function borrows as a whole somewhere: `&x`, `&mut x`, the
// receiver of a method of the program (its `self` may be a reference), and
// the value a pattern with a `ref` binding looks at. Every variable of such
// a name gets a cell; counting by name and not by declaration errs only on
// the side of a cell too many.
void geliehenSammeln(const Knoten& k, const Typen& typen, std::unordered_set<std::string>& namen) {
    size_t geliehen = SIZE_MAX;
    if (k.art == Knotenart::Ausleihe ||
        (k.art == Knotenart::Methodenaufruf &&
         (typen.methodeVon(k) || methodenCode(k.text) == Methode::Unbekannt)))
        geliehen = 0;
    if (k.art == Knotenart::Match)
        for (size_t i = 1; i + 1 < k.kinder.size(); i += 2)
            if (bindetVerweis(*k.kinder[i])) geliehen = 0;
    if ((k.art == Knotenart::IfLet || k.art == Knotenart::WhileLet || k.art == Knotenart::LetMuster) &&
        bindetVerweis(*k.kinder[0]))
        geliehen = 1;
    if (geliehen < k.kinder.size() && k.kinder[geliehen]->art == Knotenart::Name)
        namen.insert(k.kinder[geliehen]->text);
    for (const auto& kind : k.kinder)
        if (kind) geliehenSammeln(*kind, typen, namen);
}

}  // namespace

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

void Deuter::kopierenMarkieren(const Knoten& knoten, Schritt& k) const {
    if (k.art != Knotenart::Name && k.art != Knotenart::Index && k.art != Knotenart::Feldzugriff &&
        k.art != Knotenart::Aufloesung && k.art != Knotenart::Let && k.art != Knotenart::Bindung)
        return;
    const TypId t = typen_.von(knoten);
    const Typart art = typen_.tabelle[t].art;
    k.kopieren = (art == Typart::Struktur || art == Typart::Array || art == Typart::Tupel ||
                  art == Typart::Aufzaehlung || art == Typart::Option || art == Typart::Result) &&
                 typen_.istCopy(t);
    // The base of `.feld` and `[..]` is only looked into, never kept.
    if ((k.art == Knotenart::Index || k.art == Knotenart::Feldzugriff) && !k.kinder.empty())
        k.kind[0]->kopieren = false;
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
        geliehenSammeln(*f.rumpf, typen_, sicht.geliehen);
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
    auto bezug = typen_.varianten.find(&knoten);
    if (bezug != typen_.varianten.end()) {
        k.variante = namen_.holen(bezug->second.name);
        k.variantendecl = bezug->second.variante;
    }
    // Names, lets and bindings are done before their children; `.feld`,
    // `[..]` and `*r` are marked again below, once their base is compiled.
    kopierenMarkieren(knoten, k);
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
        sicht.aufloesen(k, sicht.suchen(k.text));
        k.rein = true;
        // A number type's constant (`i32::MAX`) is a literal of its type.
        Zahlkonstante c;
        if (k.platz < 0 && zahlkonstanteSuchen(k.text, c)) {
            k.literal = istGanzart(c.art) ? ganzzahl(c.ganz) : kommazahl(c.komma);
            k.rein = false;
        } else if (k.platz < 0 && programm_.konstanten.count(k.text)) {
            konstanteEinsetzen(k);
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
        sicht.aufloesen(k, sicht.bindungsplatz(k.text));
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
            sicht.aufloesen(k, sicht.bindungsplatz(k.text));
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
        if (const Funktion* f = typen_.methodeVon(knoten)) {
            k.funktion = &plaene_.at(f->name);
            k.empfang = f->empfang;
            for (TypId t = typen_.von(*knoten.kinder[0]); typen_.istVerweis(t); t = typen_.tabelle[t].argumente[0])
                ++k.empfaengerVerweise;
            break;
        }
        k.methode = methodenCode(k.text);
        if ((k.methode == Methode::Unwrap || k.methode == Methode::Expect) && !knoten.kinder.empty())
            k.ausOption = typen_.tabelle[typen_.von(*knoten.kinder[0])].art == Typart::Option;
        textmethodeWaehlen(k, knoten);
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
        for (auto& kind : knoten.kinder) {
            plan.felder.push_back(namen_.holen(kind->zusatz));
            int32_t stelle = -1;
            for (size_t i = 0; plan.struktur && i < plan.struktur->felder.size(); ++i)
                if (plan.struktur->felder[i].name == kind->zusatz) stelle = int32_t(i);
            plan.stellen.push_back(stelle);
        }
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
    kopierenMarkieren(knoten, k);
    k.zahlweg = zahlwegWaehlen(k);
    return &k;
}

// `const` items. Rust puts a constant's value wherever its name stands; a
// number, bool or text becomes the literal of that name, any other value
// (an array, a struct) is made anew from the initializer at each use.
Schritt* Deuter::konstanteUebersetzen(const std::string& name) {
    auto it = konstanten_.find(name);
    if (it != konstanten_.end()) return it->second;
    // The type check refused constants that depend on themselves.
    Sicht leer;
    Schritt* s = uebersetzen(*programm_.konstanten.at(name).wert, leer);
    konstanten_[name] = s;
    return s;
}

void Deuter::konstanteEinsetzen(Schritt& k) {
    Schritt& wert = *konstanteUebersetzen(k.text);
    k.rein = false;
    Zahl z;
    if (wert.zahlweg && zahlLesen(wert, z)) {
        k.literal = zahlwert(z);
    } else if (wert.art == Knotenart::Wahrheitswert) {
        k.literal = wert.literal;
    } else if (wert.art == Knotenart::Zeichenkette) {
        k.literal = textLiteral(wert);
    } else {
        k.kinder.push_back(&wert);
        k.kind[0] = &wert;
    }
}

// Running `main`
