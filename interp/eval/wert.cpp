// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/wert.h"

#include <cstdint>

#include "eval/iteratoren.h"
#include "eval/speicher.h"
#include "eval/zelle.h"

// Defined before everything below that makes values during start-up.
Vorrat<sizeof(Inhalt)> inhaltVorrat;

namespace {

// Contents are released iteratively: a long chain of nested vectors would
// otherwise recurse once per level while it is torn down.
std::vector<Inhalt*> zuZerstoeren;
bool zerstoertGerade = false;

Wert mitInhalt(Wertart art) {
    Wert w;
    Inhalt* i = new Inhalt;
    i->refs = 1;
    w.inhalt = i;
    w.kopf_ = Wert::kopfVon(art);
    return w;
}

}  // namespace

void freigeben(Inhalt* i) {
    if (zerstoertGerade) {
        zuZerstoeren.push_back(i);
        return;
    }
    zerstoertGerade = true;
    delete i;
    while (!zuZerstoeren.empty()) {
        Inhalt* x = zuZerstoeren.back();
        zuZerstoeren.pop_back();
        delete x;
    }
    zerstoertGerade = false;
}

Wert text(std::string t) {
    Wert w = mitInhalt(Wertart::Text);
    w.inhalt->text = std::move(t);
    return w;
}

Wert leererVec(Ablage ablage) {
    Wert w = mitInhalt(Wertart::Vec);
    w.inhalt->elemente.anlegen(ablage);
    return w;
}

Wert zeichenwert(std::string utf8) {
    Wert w = text(std::move(utf8));
    w.zeichen = true;
    w.ausLiteral = true;
    return w;
}

Wert strukturwert(const std::string* name) {
    Wert w = mitInhalt(Wertart::Strukturwert);
    w.inhalt->strukturname = name;
    return w;
}

Wert variantenwert(const std::string* name) {
    Wert w = mitInhalt(Wertart::Variante);
    w.inhalt->strukturname = name;
    return w;
}

Wert verweis(ZelleRef ziel, bool veraenderlich) {
    Wert w;
    w.zielzelle = ziel.get();
    ++w.zielzelle->refs;
    w.kopf_ = Wert::kopfVon(Wertart::Verweis, veraenderlich);
    return w;
}

std::string typname(const Wert& w) {
    switch (w.art) {
    case Wertart::Einheit: return "()";
    case Wertart::Ganzzahl: return "i64";
    case Wertart::Kommazahl: return "f64";
    case Wertart::Wahrheitswert: return "bool";
    case Wertart::Text: return "String";
    case Wertart::Vec: return "Vec";
    case Wertart::Strukturwert: return w.inhalt->strukturname ? *w.inhalt->strukturname : std::string();
    case Wertart::Verweis: return "&";
    case Wertart::Variante: return *w.inhalt->strukturname;
    case Wertart::Iterator: return "Iterator";
    }
    return "()";
}

namespace {

// Values nested deeper than this are refused instead of overflowing the stack.
constexpr int kMaxVerschachtelung = 10000;

Wert klonen(const Wert& w, int tiefe) {
    if (tiefe > kMaxVerschachtelung) throw ZuTiefVerschachtelt{};
    // Scalars are copies already; a reference copied is the same borrow.
    if (!w.hatInhalt() || w.art == Wertart::Verweis) return w;
    Wert n = mitInhalt(w.art);
    n.kopf_ = w.kopf_;
    Inhalt& ni = *n.inhalt;
    const Inhalt& wi = *w.inhalt;
    ni.strukturname = wi.strukturname;
    if (wi.lauf) ni.lauf = wi.lauf->kopie().release();
    ni.text = wi.text;
    ni.elemente.kopierenVon(wi.elemente, [tiefe](const Wert& e) { return klonen(e, tiefe + 1); });
    ni.feldwerte.reserve(wi.feldwerte.size());
    for (const Feldwert& f : wi.feldwerte) ni.feldwerte.push_back(Feldwert{f.name, klonen(f.wert, tiefe + 1)});
    return n;
}

}  // namespace

Wert klonen(const Wert& w) { return klonen(w, 0); }
