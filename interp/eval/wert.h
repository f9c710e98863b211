// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time values. Every value is a `Wert` held through a shared pointer;
// reading a variable, element or field hands out the very object stored
// there, and only `klonen` makes new contents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eval/speicher.h"
#include "eval/zahlenregeln.h"
#include "eval/zeiger.h"

enum class Wertart : uint8_t {
    Einheit = 0,
    Ganzzahl = 1,
    Kommazahl = 2,
    Wahrheitswert = 3,
    Text = 4,
    Vec = 5,
    Strukturwert = 6,
    Verweis = 7,
};

struct Wert;
struct Zelle;
struct Leihschein;
using WertRef = Ref<Wert>;
using ZelleRef = Ref<Zelle>;
using LeihscheinRef = Ref<Leihschein>;

void freigeben(Wert* w);
inline void freigeben(Zelle* z);
void freigeben(Leihschein* l);

struct Feldwert {
    const std::string* name;  // interned: equal names share one pointer
    WertRef wert;
};

// The parts only strings, vectors, structs and references use; scalars
// carry none, which keeps them small.
struct Inhalt {
    std::string text;
    bool zeichen = false;  // the text is a `char`, which Debug quotes with '…'
    std::vector<WertRef> elemente;
    std::vector<Feldwert> feldwerte;
    ZelleRef ziel;
    LeihscheinRef leihschein;
};

struct Wert {
    uint32_t refs = 0;
    Wertart art = Wertart::Einheit;
    bool wahr = false;
    bool veraenderlich = false;  // Verweis: made by `&mut`
    bool ausLiteral = false;     // Text: made directly by a string or char literal
    const std::string* strukturname = nullptr;
    union {
        int64_t zahl_;
        double kommazahl_;
    };
    Inhalt* inhalt = nullptr;

    Wert() : zahl_(0) {}
    Wert(const Wert&) = delete;
    Wert& operator=(const Wert&) = delete;

    // Fields a kind does not use read as zero or empty.
    int64_t zahl() const { return art == Wertart::Ganzzahl ? zahl_ : 0; }
    double kommazahl() const { return art == Wertart::Kommazahl ? kommazahl_ : 0.0; }
    const std::string& text() const;
    const std::vector<WertRef>& elemente() const;
    Inhalt& teile();  // creates the parts on first use
    Zelle* ziel() const { return inhalt ? inhalt->ziel.get() : nullptr; }
    bool istZeichen() const { return art == Wertart::Text && inhalt && inhalt->zeichen; }

    static void* operator new(std::size_t);
    static void operator delete(void*);
};

extern Vorrat<sizeof(Wert)> wertVorrat;
inline void* Wert::operator new(std::size_t) { return wertVorrat.holen(); }
inline void Wert::operator delete(void* p) { wertVorrat.zurueck(p); }

// Releasing a scalar is the common case and needs no queue.
void freigebenMitInhalt(Wert* w);
extern bool zerstoertGerade;
inline void freigeben(Wert* w) {
    if (!w->inhalt && !zerstoertGerade) {
        delete w;
        return;
    }
    freigebenMitInhalt(w);
}

// Factories. Scalars are never changed in place, so small integers, the two
// bools and unit are shared objects.
namespace vorgefertigt {
constexpr int64_t kKleinVon = -256;
constexpr int64_t kKleinBis = 1024;
extern Wert* einheit;
extern Wert* wahr;
extern Wert* falsch;
extern Wert* klein[kKleinBis - kKleinVon + 1];
}  // namespace vorgefertigt

WertRef neueGanzzahl(int64_t z);
inline WertRef einheit() { return WertRef(vorgefertigt::einheit); }
inline WertRef ganzzahl(int64_t z) {
    if (z >= vorgefertigt::kKleinVon && z <= vorgefertigt::kKleinBis)
        return WertRef(vorgefertigt::klein[z - vorgefertigt::kKleinVon]);
    return neueGanzzahl(z);
}
inline WertRef kommazahl(double d) {
    Wert* w = new Wert;
    w->art = Wertart::Kommazahl;
    w->kommazahl_ = d;
    return WertRef(w);
}
inline WertRef wahrheitswert(bool b) { return WertRef(b ? vorgefertigt::wahr : vorgefertigt::falsch); }
WertRef text(std::string t);
WertRef leererVec();
WertRef strukturwert(const std::string* name);
WertRef verweis(ZelleRef ziel, bool veraenderlich, LeihscheinRef leihschein);

// The type name messages print for a value; an absent value prints "()".
std::string typname(const Wert* w);
// Deep copy.
WertRef klonen(const Wert* w);
WertRef klonen(const Wert* w, int tiefe);

// Thrown by klonen and formatieren for values nested more than 10000
// levels deep, which would otherwise exhaust the stack.
struct ZuTiefVerschachtelt {};
// The number a value holds; false for any other kind.
inline bool alsZahl(const Wert* w, zahlen::Zahl& z) {
    if (w->art == Wertart::Ganzzahl) {
        z.ganz = true;
        z.g = w->zahl_;
        return true;
    }
    if (w->art == Wertart::Kommazahl) {
        z.ganz = false;
        z.k = w->kommazahl_;
        return true;
    }
    return false;
}

// A number as a value.
inline WertRef zahlwert(const zahlen::Zahl& z) { return z.ganz ? ganzzahl(z.g) : kommazahl(z.k); }

inline bool istVerschiebeart(const Wert* w) {
    return w->art == Wertart::Text || w->art == Wertart::Vec || w->art == Wertart::Strukturwert;
}
