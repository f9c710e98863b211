// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The types of expressions: literals, names and the constants of the number
// types, element and field reads (E0608, E0277 for an index that is no
// `usize`, E0609, E0610), `&` and `*` (E0614), `vec![..]`, ranges and
// struct literals (E0560, E0062, E0063).
#include <set>

#include "check/pruefer.h"
#include "check/typfehler.h"

// Every expression is typed through here: ausdruckArt computes the type, which is then stored per
// node in `typen_.knoten`, and the node is added to `funktionsknoten_`.
TypId Pruefer::ausdruck(const Knoten& k, TypId erwartet) {
    const TypId t = ausdruckArt(k, erwartet);
    // A `let` and a `for` record the type of the name they bind themselves.
    if (k.art != Knotenart::Let && k.art != Knotenart::For) {
        typen_.knoten[&k] = t;
        funktionsknoten_.push_back(&k);
    }
    return t;
}

// Two passes over the kind: the first handles suffixed literals before any context is consulted,
// the second types everything else.
TypId Pruefer::ausdruckArt(const Knoten& k, TypId erwartet) {
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
        // A suffix (`5u8`, `2.0f32`, `b'a'`) fixes the literal's type.
        if (!k.literaltyp.empty()) return tabelle_.zahl(zahlartVon(k.literaltyp));
        break;
    default: break;
    }
    switch (k.art) {
    case Knotenart::Ganzzahl:
        // A literal takes the integer type its context wants, as in `let a: u8 = 5`.
        if (erwartet >= 0 && tabelle_[flach(erwartet)].art == Typart::Ganzzahl) return flach(erwartet);
        return tabelle_.neueVariable(Variablenart::Ganz);
    case Knotenart::Kommazahl:
        if (erwartet >= 0 && tabelle_[flach(erwartet)].art == Typart::Kommazahl) return flach(erwartet);
        return tabelle_.neueVariable(Variablenart::Komma);
    case Knotenart::Wahrheitswert: return tabelle_.boolTyp();
    case Knotenart::Zeichenkette: return k.literaltyp == "char" ? tabelle_.charTyp() : tabelle_.str();
    case Knotenart::Name: {
        TypId v;
        // A name may be a variant without fields, checked before ordinary lookup; likewise a call
        // may be a variant or tuple-struct constructor before it is treated as a function call.
        if (variantenWert(k, erwartet, v)) return v;
        return name(k);
    }
    case Knotenart::Aufruf: {
        TypId v;
        if (variantenWert(k, erwartet, v) || tupelstruktur(k, v)) return v;
        return aufruf(k);
    }
    case Knotenart::Methodenaufruf: return methode(k, erwartet);
    case Knotenart::Index: return index(k);
    case Knotenart::Feldzugriff: return feld(k);
    case Knotenart::Einstellig: return einstellig(k, erwartet);
    case Knotenart::Zweistellig: return zweistellig(k, k.op, *k.kinder[0], *k.kinder[1], false);
    case Knotenart::Arrayliteral: return arrayliteral(k, erwartet);
    case Knotenart::Ausleihe: {
        TypId ziel = -1;
        // With `&T` expected, `T` is passed down to the operand, so `let r: &u8 = &5` types 5 as
        // `u8`; `teilErlaubt_` lets the operand be a slice as in `&v[1..3]`.
        if (erwartet >= 0 && tabelle_[flach(erwartet)].art == Typart::Verweis)
            ziel = tabelle_[flach(erwartet)].argumente[0];
        teilErlaubt_ = k.kinder[0].get();
        return tabelle_.verweis(ausdruck(*k.kinder[0], ziel), k.mut);
    }
    case Knotenart::Aufloesung: return aufloesung(k);
    case Knotenart::Block:
        // A block marked wildcard gets the error type without its contents being typed.
        if (k.wildcard) return tabelle_.fehler();
        return block(k, erwartet);
    case Knotenart::If: return wennAusdruck(k, erwartet);
    case Knotenart::Match: return matchAusdruck(k, erwartet);
    case Knotenart::Umwandlung: return umwandlung(k);
    case Knotenart::VecMakro: return vecMakro(k);
    case Knotenart::Bereich: return bereich(k);
    case Knotenart::Strukturliteral: {
        TypId v;
        if (variantenLiteral(k, v)) return v;
        return strukturliteral(k);
    }
    case Knotenart::Makro: return makro(k);
    case Knotenart::While:
    case Knotenart::Loop:
    case Knotenart::For: return schleife(k);
    case Knotenart::Return: return rueckkehr(k);
    case Knotenart::Tupel: return tupel(k, erwartet);
    case Knotenart::IfLet: return wennLass(k, erwartet);
    case Knotenart::WhileLet: return solangeLass(k);
    case Knotenart::Fragezeichen: return fragezeichen(k, erwartet);
    case Knotenart::LetMuster: {
        lassMuster(k);
        return tabelle_.einheit();
    }
    case Knotenart::Bindung:
    case Knotenart::Variantenmuster:
    case Knotenart::Tupelmuster:
    case Knotenart::Waechter: return tabelle_.fehler();  // patterns are typed by musterPruefen
    case Knotenart::Break:
    case Knotenart::Continue:
        if (schleifen_.empty())
            typfehler::melden(k, "E0268",
                              std::string("`") + (k.art == Knotenart::Break ? "break" : "continue") +
                                  "` steht außerhalb einer Schleife");
        // A `break` sets the innermost entry of `schleifen_` to true. Both kinds have the never
        // type, as the expression does not finish.
        if (k.art == Knotenart::Break) schleifen_.back() = true;
        return tabelle_.nie();
    case Knotenart::Let:
    case Knotenart::Zuweisung:
    case Knotenart::Ausdrucksanweisung: {
        TypId wert = -1;
        // `wert` stays -1 when the statement yields no value.
        anweisung(k, false, wert);
        // An assignment (a match arm may be one) has the value `()`.
        return wert < 0 ? tabelle_.einheit() : wert;
    }
    }
    return tabelle_.fehler();
}

// Searched from the last binding back, so a later `let` shadows an earlier one of the same name.
const Pruefer::Bindung* Pruefer::suchen(const std::string& name) const {
    for (size_t i = sicht_.size(); i-- > 0;)
        if (*sicht_[i].name == name) return &sicht_[i];
    return nullptr;
}

TypId Pruefer::konstante(const std::string& t) {
    Zahlkonstante k;
    // -1 when the text names no number-type constant.
    return zahlkonstanteSuchen(t, k) ? tabelle_.zahl(k.art) : -1;
}

// Lookup order is local binding, program constant, then number-type constant.
TypId Pruefer::name(const Knoten& k) {
    if (const Bindung* b = suchen(k.text)) return b->typ;
    auto c = programm_.konstanten.find(k.text);
    if (c != programm_.konstanten.end()) return typAus(c->second.typ);
    const TypId t = konstante(k.text);
    // An unknown name was reported before the type check began.
    return t >= 0 ? t : tabelle_.fehler();
}

TypId Pruefer::index(const Knoten& k) {
    // True only when the enclosing `&` or method call set `teilErlaubt_` to this node; it is then
    // moved to the container, so an index nested inside is not allowed a bare slice. `&v[1..3]`
    // passes, `let s = v[1..3];` gets E0277 from teilstueck.
    const bool ohneVerweisErlaubt = teilErlaubt_ == &k;
    teilErlaubt_ = k.kinder[0].get();
    const TypId behaelter = ohneVerweise(ausdruck(*k.kinder[0]));
    const Typ b = tabelle_[behaelter];
    if (b.art == Typart::Fehler) {
        ausdruck(*k.kinder[1]);
        return tabelle_.fehler();
    }
    const bool text = b.art == Typart::String || b.art == Typart::Str;
    // A text indexed by a range goes to textAusschnitt, as in `&s[0..3]`; a text indexed by a
    // number is E0277.
    if (text && k.kinder[1]->art == Knotenart::Bereich) return textAusschnitt(k);
    // A text has no elements to index: its characters have different lengths.
    if (text)
        typfehler::melden(k, "E0277",
                          "`" + zeigen(behaelter) +
                              "` lässt sich nicht mit einer Zahl indizieren -- ein Zeichen ist in UTF-8 ein bis vier "
                              "Bytes lang");
    if (!istReihe(b.art))
        typfehler::melden(k, "E0608", "`" + zeigen(behaelter) + "` lässt sich nicht mit `[..]` indizieren");
    const TypId element = b.argumente[0];
    const Knoten& stelle = *k.kinder[1];
    if (stelle.art == Knotenart::Bereich) return teilstueck(k, element, ohneVerweisErlaubt);
    // Only a literal after a minus, as in `v[-1]`, gets this message, before the `usize` check.
    if (stelle.art == Knotenart::Einstellig && stelle.op == Operator::Minus &&
        stelle.kinder[0]->art == Knotenart::Ganzzahl)
        fehler(stelle.zeile, stelle.spalte,
               "error: ein Index ist nie negativ -- Rust zählt nicht vom Ende her, das letzte Element ist "
               "`v[v.len() - 1]`");
    // The index is typed with `usize` expected, so an unsuffixed literal becomes `usize`; a
    // variable of another integer type fails to unify and is reported.
    const TypId i = ausdruck(stelle, tabelle_.usize());
    if (!vereinigen(tabelle_.usize(), i))
        typfehler::melden(*k.kinder[1], "E0277",
                          "ein Index ist `usize`, hier steht `" + zeigen(i) + "` -- mit `as usize` umwandeln");
    return element;
}

TypId Pruefer::feld(const Knoten& k) {
    // References are peeled so `(&p).x` finds the field; a tuple field such as `.0` is tried
    // first, tupelfeld returning -1 when it does not apply.
    const TypId basis = ohneVerweise(ausdruck(*k.kinder[0]));
    const Typ b = tabelle_[basis];
    if (b.art == Typart::Fehler) return tabelle_.fehler();
    const TypId element = tupelfeld(k, basis);
    if (element >= 0) return element;
    if (b.art == Typart::Struktur) {
        for (const Feld& f : b.struktur->felder)
            if (f.name == k.text) return typAus(f.typ);
        typfehler::melden(k, "E0609", "die Struktur `" + b.struktur->name + "` hat kein Feld `" + k.text + "`");
    }
    if (istZahl(basis) || b.art == Typart::Bool || b.art == Typart::Char)
        typfehler::melden(k, "E0610",
                          "`" + zeigen(basis) + "` ist ein einfacher Typ und hat keine Felder wie `." + k.text + "`");
    typfehler::melden(k, "E0609", "`" + zeigen(basis) + "` hat kein Feld `" + k.text + "`");
}

TypId Pruefer::aufloesung(const Knoten& k) {
    // An unsolved variable or an error gives the error type without a report; only a settled
    // non-reference is E0614.
    const TypId t = flach(ausdruck(*k.kinder[0]));
    const Typ typ = tabelle_[t];
    if (typ.art == Typart::Verweis) return typ.argumente[0];
    if (typ.art == Typart::Fehler || typ.art == Typart::Variable) return tabelle_.fehler();
    typfehler::melden(k, "E0614", "`" + zeigen(t) + "` ist kein Verweis und lässt sich nicht mit `*` auflösen");
}

TypId Pruefer::vecMakro(const Knoten& k) {
    // In the list form every element unifies with one shared variable; the `[x; n]` form types the
    // count with `usize` expected.
    const TypId element = tabelle_.neueVariable(Variablenart::Allgemein);
    if (k.mitAnzahl) {
        angleichen(element, ausdruck(*k.kinder[0], element), *k.kinder[0]);
        angleichen(tabelle_.usize(), ausdruck(*k.kinder[1], tabelle_.usize()), *k.kinder[1]);
    } else {
        for (const KnotenZeiger& e : k.kinder) angleichen(element, ausdruck(*e, element), *e);
    }
    return tabelle_.mitElement(Typart::Vec, element);
}

TypId Pruefer::bereich(const Knoten& k) {
    // Bounds of a range used as an index are typed in teilstueck, not here.
    if (k.ohneAnfang || k.ohneEnde)
        fehler(k.zeile, k.spalte,
               "error: ein Bereich ohne Anfang oder Ende (`a..`, `..b`, `..`) steht hier nur als Index: `&v[2..]`");
    const TypId grenze = ausdruck(*k.kinder[0]);
    // The end is typed with the start's type expected, so in `0..n` with `n: usize` the literal
    // becomes `usize`.
    angleichen(grenze, ausdruck(*k.kinder[1], grenze), *k.kinder[1]);
    return tabelle_.mitElement(Typart::Bereich, grenze);
}

TypId Pruefer::strukturliteral(const Knoten& k) {
    auto it = programm_.strukturen.find(k.text);
    if (it == programm_.strukturen.end()) return tabelle_.fehler();  // reported before the type check
    const Struktur& s = it->second;
    std::set<std::string> gesetzt;
    // Each child is one field value whose field name is in `zusatz`; `gesetzt` catches a field
    // given twice.
    for (const KnotenZeiger& wert : k.kinder) {
        const Feld* feld = nullptr;
        for (const Feld& f : s.felder)
            if (f.name == wert->zusatz) feld = &f;
        if (!feld)
            typfehler::melden(*wert, "E0560", "die Struktur `" + s.name + "` hat kein Feld `" + wert->zusatz + "`");
        if (!gesetzt.insert(wert->zusatz).second)
            typfehler::melden(*wert, "E0062", "das Feld `" + wert->zusatz + "` steht zweimal da");
        const TypId typ = typAus(feld->typ);
        angleichen(typ, ausdruck(*wert, typ), *wert);
    }
    std::string fehlend;
    // Missing fields are listed in declaration order: with fields a, b, c and only b set the list
    // is "`a`, `c`".
    for (const Feld& f : s.felder)
        if (!gesetzt.count(f.name)) fehlend += (fehlend.empty() ? "`" : ", `") + f.name + "`";
    if (!fehlend.empty())
        typfehler::melden(k, "E0063",
                          "der Struktur `" + s.name + "` fehlt " + fehlend +
                              " -- in Rust wird jedes Feld gesetzt");
    Typ typ;
    typ.art = Typart::Struktur;
    typ.struktur = &s;
    return tabelle_.holen(typ);
}
