// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time values. A `Wert` is a small tagged value held by value: numbers,
// bools and unit live in it and are never allocated. Strings, vectors and
// structs keep their contents in a reference-counted `Inhalt`; copying such
// a value shares the contents (the move of a Rust value), and only `klonen`
// makes new contents. A reference holds a count on the cell it points to.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "eval/speicher.h"
#include "eval/zahlenregeln.h"
#include "eval/zeiger.h"

// Kinds from Text on hold a count: Text to Strukturwert on an Inhalt,
// Verweis on a Zelle.
enum class Wertart : uint8_t {
    Einheit = 0,
    Ganzzahl = 1,
    Kommazahl = 2,
    Wahrheitswert = 3,
    Text = 4,
    Vec = 5,
    Strukturwert = 6,
    Verweis = 7,
    // An enum's value, also Option's and Result's: strukturname is the
    // variant's name (interned), feldwerte its parts (a tuple variant's
    // named "0", "1", ...). A tuple is a Strukturwert without a name whose
    // fields are named "0", "1", ...
    Variante = 8,
    Iterator = 9,  // an Inhalt owning a Lauf (iteratoren.h)
};

struct Inhalt;
struct Zelle;
class Lauf;
void laufLoeschen(Lauf* lauf);  // iteratoren.cpp
using ZelleRef = Ref<Zelle>;

inline void freigeben(Zelle* z);
void freigeben(Inhalt* i);

struct Wert {
    // The tag and its flags share one word, written and read whole, and the
    // payload is the other: a value is made, moved and returned as two
    // 8-byte stores and loads, so each load is fed by a store of its size.
    union {
        struct {
            Wertart art;
            bool veraenderlich;  // Verweis: made by `&mut`
            bool ausLiteral;     // Text: made directly by a string or char literal
            bool zeichen;        // Text: a `char`, which Debug quotes with '…'; read through istZeichen
        };
        uint64_t kopf_;
    };
    union {
        int64_t zahl_;
        double kommazahl_;
        bool wahr;
        Inhalt* inhalt;
        Zelle* zielzelle;  // Verweis
        uint64_t nutzlast_;
    };

    Wert() : kopf_(0), nutzlast_(0) {}
    Wert(const Wert& o) : kopf_(o.kopf_), nutzlast_(o.nutzlast_) {
        if (hatInhalt()) festhalten();
    }
    Wert(Wert&& o) noexcept : kopf_(o.kopf_), nutzlast_(o.nutzlast_) { o.kopf_ = 0; }
    Wert& operator=(const Wert& o) {
        Wert kopie(o);
        return *this = std::move(kopie);
    }
    Wert& operator=(Wert&& o) noexcept {
        if (this != &o) {
            // The old contents go last: o may live inside them.
            if (!hatInhalt()) {
                bitsVon(o);
                o.kopf_ = 0;
                return *this;
            }
            Wert alt;
            alt.bitsVon(*this);
            bitsVon(o);
            o.kopf_ = 0;
        }
        return *this;
    }
    ~Wert() {
        if (hatInhalt()) loslassen();
    }

    // A word whose byte i (in memory order) is b.
    static constexpr uint64_t byteAn(uint64_t b, int i) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        return b << (8 * i);
#else
        return b << (56 - 8 * i);
#endif
    }
    // The tag word of a value of kind `a` with these flags.
    static constexpr uint64_t kopfVon(Wertart a, bool veraenderlich = false, bool ausLiteral = false,
                                      bool zeichen = false) {
        return byteAn(uint8_t(a), 0) | byteAn(veraenderlich, 1) | byteAn(ausLiteral, 2) | byteAn(zeichen, 3);
    }

    bool hatInhalt() const { return art >= Wertart::Text; }
    // Fields a kind does not use read as zero or empty.
    int64_t zahl() const { return art == Wertart::Ganzzahl ? zahl_ : 0; }
    double kommazahl() const { return art == Wertart::Kommazahl ? kommazahl_ : 0.0; }
    const std::string& text() const;
    const class Elemente& elemente() const;
    const std::string* strukturname() const;
    Zelle* ziel() const;
    bool istZeichen() const { return art == Wertart::Text && zeichen; }

private:
    void bitsVon(const Wert& o) {
        kopf_ = o.kopf_;
        nutzlast_ = o.nutzlast_;
    }
    // Defined in zelle.h, which knows both kinds of counted contents.
    void festhalten();
    void loslassen();
};

// The flags sit in the tag's word, so a value stays two words.
static_assert(sizeof(Wert) <= 16, "Wert is a tag word and a payload word");

#include "eval/elemente.h"

struct Feldwert {
    const std::string* name;  // interned: equal names share one pointer
    Wert wert;
};

// The heap part of a string, vector, struct or reference; each kind uses
// its own fields.
struct Inhalt {
    uint32_t refs = 0;
    const std::string* strukturname = nullptr;
    std::string text;
    Elemente elemente;
    std::vector<Feldwert> feldwerte;
    Lauf* lauf = nullptr;  // Iterator: its state, owned

    Inhalt() = default;
    Inhalt(const Inhalt&) = delete;
    Inhalt& operator=(const Inhalt&) = delete;
    ~Inhalt() {
        if (lauf) laufLoeschen(lauf);
    }

    static void* operator new(std::size_t);
    static void operator delete(void*);
};

extern Vorrat<sizeof(Inhalt)> inhaltVorrat;
inline void* Inhalt::operator new(std::size_t) { return inhaltVorrat.holen(); }
inline void Inhalt::operator delete(void* p) { inhaltVorrat.zurueck(p); }

inline const Elemente& Wert::elemente() const {
    static const Elemente keine;
    return art == Wertart::Vec ? inhalt->elemente : keine;
}
inline const std::string& Wert::text() const {
    static const std::string leer;
    return art == Wertart::Text ? inhalt->text : leer;
}
inline Zelle* Wert::ziel() const { return art == Wertart::Verweis ? zielzelle : nullptr; }
inline const std::string* Wert::strukturname() const {
    return art == Wertart::Strukturwert || art == Wertart::Variante ? inhalt->strukturname : nullptr;
}

// Factories.
inline Wert einheit() { return Wert(); }
inline Wert ganzzahl(int64_t z) {
    Wert w;
    w.kopf_ = Wert::kopfVon(Wertart::Ganzzahl);
    w.zahl_ = z;
    return w;
}
inline Wert kommazahl(double d) {
    Wert w;
    w.kopf_ = Wert::kopfVon(Wertart::Kommazahl);
    w.kommazahl_ = d;
    return w;
}
inline Wert wahrheitswert(bool b) {
    Wert w;
    w.kopf_ = Wert::kopfVon(Wertart::Wahrheitswert);
    w.nutzlast_ = Wert::byteAn(b, 0);
    return w;
}
Wert text(std::string t);
// A char: its UTF-8 text, handed on by copy as a literal is.
Wert zeichenwert(std::string utf8);
Wert leererVec(Ablage ablage = Ablage::Werte);
Wert strukturwert(const std::string* name);
Wert verweis(ZelleRef ziel, bool veraenderlich);
Wert variantenwert(const std::string* name);

// The type name messages print for a value.
std::string typname(const Wert& w);
// Deep copy.
Wert klonen(const Wert& w);

// Thrown by klonen and formatieren for values nested more than 10000
// levels deep, which would otherwise exhaust the stack.
struct ZuTiefVerschachtelt {};
// The number a value holds; false for any other kind.
inline bool alsZahl(const Wert& w, zahlen::Zahl& z) {
    if (w.art == Wertart::Ganzzahl) {
        z.ganz = true;
        z.g = w.zahl_;
        return true;
    }
    if (w.art == Wertart::Kommazahl) {
        z.ganz = false;
        z.k = w.kommazahl_;
        return true;
    }
    return false;
}

// A number as a value.
inline Wert zahlwert(const zahlen::Zahl& z) { return z.ganz ? ganzzahl(z.g) : kommazahl(z.k); }

inline bool istVerschiebeart(const Wert& w) {
    return w.art == Wertart::Text || w.art == Wertart::Vec || w.art == Wertart::Strukturwert ||
           w.art == Wertart::Variante;
}

// Wert::festhalten and Wert::loslassen need the cell's definition.
#include "eval/zelle.h"
