// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/wert.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "eval/speicher.h"
#include "eval/zelle.h"

// Defined before everything below that makes values during start-up.
Vorrat<sizeof(Wert)> wertVorrat;
bool zerstoertGerade = false;

namespace {

Vorrat<sizeof(Inhalt)> inhaltVorrat;

// Values are released iteratively: a long chain of nested vectors would
// otherwise recurse once per level while it is torn down.
std::vector<Wert*> zuZerstoeren;

void zerstoeren(Wert* w) {
    if (Inhalt* i = w->inhalt) {
        i->~Inhalt();
        inhaltVorrat.zurueck(i);
    }
    delete w;
}

Wert* dauerhaft(Wertart art) {
    Wert* w = new Wert;
    w->art = art;
    w->refs = 1;  // never released
    return w;
}

const std::string kLeer;
const std::vector<WertRef> kKeineElemente;

}  // namespace

namespace vorgefertigt {
Wert* einheit = dauerhaft(Wertart::Einheit);
Wert* wahr = [] {
    Wert* w = dauerhaft(Wertart::Wahrheitswert);
    w->wahr = true;
    return w;
}();
Wert* falsch = dauerhaft(Wertart::Wahrheitswert);
Wert* klein[kKleinBis - kKleinVon + 1];
namespace {
const bool kleinGefuellt = [] {
    for (int64_t z = kKleinVon; z <= kKleinBis; ++z) {
        Wert* w = dauerhaft(Wertart::Ganzzahl);
        w->zahl_ = z;
        klein[z - kKleinVon] = w;
    }
    return true;
}();
}  // namespace
}  // namespace vorgefertigt

void freigebenMitInhalt(Wert* w) {
    if (zerstoertGerade) {
        zuZerstoeren.push_back(w);
        return;
    }
    zerstoertGerade = true;
    zerstoeren(w);
    while (!zuZerstoeren.empty()) {
        Wert* x = zuZerstoeren.back();
        zuZerstoeren.pop_back();
        zerstoeren(x);
    }
    zerstoertGerade = false;
}

const std::string& Wert::text() const { return inhalt ? inhalt->text : kLeer; }
const std::vector<WertRef>& Wert::elemente() const { return inhalt ? inhalt->elemente : kKeineElemente; }
Inhalt& Wert::teile() {
    if (!inhalt) inhalt = new (inhaltVorrat.holen()) Inhalt();
    return *inhalt;
}

WertRef neueGanzzahl(int64_t z) {
    Wert* w = new Wert;
    w->art = Wertart::Ganzzahl;
    w->zahl_ = z;
    return WertRef(w);
}


WertRef text(std::string t) {
    Wert* w = new Wert;
    w->art = Wertart::Text;
    w->teile().text = std::move(t);
    return WertRef(w);
}

WertRef leererVec() {
    Wert* w = new Wert;
    w->art = Wertart::Vec;
    w->teile();
    return WertRef(w);
}

WertRef strukturwert(const std::string* name) {
    Wert* w = new Wert;
    w->art = Wertart::Strukturwert;
    w->strukturname = name;
    w->teile();
    return WertRef(w);
}

WertRef verweis(ZelleRef ziel, bool veraenderlich, LeihscheinRef leihschein) {
    Wert* w = new Wert;
    w->art = Wertart::Verweis;
    w->veraenderlich = veraenderlich;
    Inhalt& i = w->teile();
    i.ziel = std::move(ziel);
    i.leihschein = std::move(leihschein);
    return WertRef(w);
}

std::string typname(const Wert* w) {
    if (!w) return "()";
    switch (w->art) {
    case Wertart::Einheit: return "()";
    case Wertart::Ganzzahl: return "i64";
    case Wertart::Kommazahl: return "f64";
    case Wertart::Wahrheitswert: return "bool";
    case Wertart::Text: return "String";
    case Wertart::Vec: return "Vec";
    case Wertart::Strukturwert: return w->strukturname ? *w->strukturname : std::string();
    case Wertart::Verweis: return "&";
    }
    return "()";
}

namespace {
// Values nested deeper than this are refused instead of overflowing the stack.
constexpr int kMaxVerschachtelung = 10000;
}  // namespace

WertRef klonen(const Wert* w) { return klonen(w, 0); }

WertRef klonen(const Wert* w, int tiefe) {
    if (!w) return einheit();
    if (tiefe > kMaxVerschachtelung) throw ZuTiefVerschachtelt{};
    // Scalars and references never change in place: sharing them is a copy
    // nobody can tell apart.
    if (!w->inhalt || w->art == Wertart::Verweis) return WertRef(const_cast<Wert*>(w));
    Wert* n = new Wert;
    WertRef ergebnis(n);
    n->art = w->art;
    n->wahr = w->wahr;
    n->veraenderlich = w->veraenderlich;
    n->ausLiteral = w->ausLiteral;
    n->strukturname = w->strukturname;
    n->zahl_ = w->zahl_;
    Inhalt& ni = n->teile();
    const Inhalt& wi = *w->inhalt;
    ni.text = wi.text;
    ni.zeichen = wi.zeichen;
    ni.ziel = wi.ziel;
    ni.leihschein = wi.leihschein;
    ni.elemente.reserve(wi.elemente.size());
    for (const WertRef& e : wi.elemente) ni.elemente.push_back(klonen(e.get(), tiefe + 1));
    ni.feldwerte.reserve(wi.feldwerte.size());
    for (const Feldwert& f : wi.feldwerte) ni.feldwerte.push_back(Feldwert{f.name, klonen(f.wert.get(), tiefe + 1)});
    return ergebnis;
}


