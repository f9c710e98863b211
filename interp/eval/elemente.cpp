// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/wert.h"

#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

#include "front/utf8.h"

// Tagged values are moved by their bytes (see Wert::bitsVon), so growing
// and shifting copy memory for every layout.

size_t Elemente::breite() const {
    // The bytes of one element in the current layout. `wachsen`, `einfuegen`, `entfernen` and
    // `kopierenVon` scale offsets by it, so after `entpacken` it is `sizeof(Wert)`.
    switch (ablage_) {
    case Ablage::Kommazahlen: return sizeof(double);
    case Ablage::Ganzzahlen: return sizeof(int64_t);
    case Ablage::Wahrheitswerte: return sizeof(uint8_t);
    case Ablage::Zeichen: return sizeof(char32_t);
    case Ablage::I8:
    case Ablage::U8: return 1;
    case Ablage::I16:
    case Ablage::U16: return 2;
    case Ablage::I32:
    case Ablage::U32: return 4;
    case Ablage::Werte: break;
    }
    return sizeof(Wert);
}

char32_t Elemente::zeichenCode(const Wert& w) {
    size_t i = 0;
    // The first code point of the text; an empty text gives 0.
    return w.text().empty() ? 0 : utf8::lesen(w.text(), i);
}

bool Elemente::zeichenPasst(const Wert& w) {
    if (!w.istZeichen() || w.text().empty()) return false;
    std::string wieder;
    // Encoding the first code point again and comparing rejects texts of two or more code points:
    // "ab" reads back as "a".
    utf8::anhaengen(wieder, zeichenCode(w));
    return wieder == w.text();
}

// A char is Copy: the value read is marked as a literal's, which handing on
// copies.
Wert Elemente::zeichenLesen(size_t i) const {
    std::string t;
    utf8::anhaengen(t, static_cast<const char32_t*>(daten_)[i]);
    Wert w = text(std::move(t));
    w.ausLiteral = true;
    w.zeichen = true;
    return w;
}

void Elemente::neuSetzen(size_t i, Wert w) {
    // A tagged slot here is raw memory, so the value is constructed in place; packed layouts only
    // overwrite bytes through `setzen`.
    if (ablage_ == Ablage::Werte)
        new (static_cast<Wert*>(daten_) + i) Wert(std::move(w));
    else
        setzen(i, std::move(w));
}

void Elemente::wachsen(size_t mindestens) {
    // Capacity grows 0 → 4 → 8 → 16, or straight to `mindestens` if that is more. If `realloc`
    // fails, `daten_` is left as it was.
    size_t neu = kapazitaet_ < 4 ? 4 : kapazitaet_ * 2;
    if (neu < mindestens) neu = mindestens;
    void* d = std::realloc(daten_, neu * breite());
    if (!d) throw std::bad_alloc();
    daten_ = d;
    kapazitaet_ = neu;
}

void Elemente::entpacken() {
    if (ablage_ == Ablage::Werte) return;
    // At least one slot, so a Vec with capacity 0 still gets a buffer. Each packed element is read
    // back as a value into the new array before the old bytes are freed; the capacity keeps its
    // count, now in `Wert` slots.
    Wert* d = static_cast<Wert*>(std::malloc((kapazitaet_ ? kapazitaet_ : 1) * sizeof(Wert)));
    if (!d) throw std::bad_alloc();
    for (size_t i = 0; i < laenge_; ++i) new (d + i) Wert(lesen(i));
    std::free(daten_);
    daten_ = d;
    if (!kapazitaet_) kapazitaet_ = 1;
    ablage_ = Ablage::Werte;
}

void Elemente::freigeben() {
    // `kuerzen(0)` destroys tagged elements before the buffer goes, leaving an empty Vec that can
    // be used again.
    kuerzen(0);
    std::free(daten_);
    daten_ = nullptr;
    kapazitaet_ = 0;
}

Wert Elemente::entnehmen() {
    // Packed elements need no destructor, so reading the last one and lowering the length is
    // enough.
    if (ablage_ != Ablage::Werte) return lesen(--laenge_);
    Wert* letztes = static_cast<Wert*>(daten_) + --laenge_;
    Wert w(std::move(*letztes));
    letztes->~Wert();
    return w;
}

void Elemente::einfuegen(size_t i, Wert w) {
    // Unpacking comes before growing, so `wachsen` sizes by the width the element will have. With
    // length 3 and i = 1, elements 1 and 2 move up one slot, and `neuSetzen` builds into the gap
    // without destroying the bytes left there.
    if (!passt(w)) entpacken();
    if (laenge_ == kapazitaet_) wachsen(laenge_ + 1);
    char* d = static_cast<char*>(daten_);
    const size_t b = breite();
    std::memmove(d + (i + 1) * b, d + i * b, (laenge_ - i) * b);
    ++laenge_;
    neuSetzen(i, std::move(w));
}

Wert Elemente::entfernen(size_t i) {
    // The element is read before its slot is destroyed and the tail moves down over it; removing
    // the last element moves 0 bytes.
    Wert w = lesen(i);
    if (ablage_ == Ablage::Werte) static_cast<Wert*>(daten_)[i].~Wert();
    char* d = static_cast<char*>(daten_);
    const size_t b = breite();
    std::memmove(d + i * b, d + (i + 1) * b, (laenge_ - i - 1) * b);
    --laenge_;
    return w;
}

void Elemente::kuerzen(size_t n) {
    if (ablage_ == Ablage::Werte) {
        // The length drops first: a destructor that reaches this Vec again
        // sees only the elements that still exist.
        while (laenge_ > n) {
            --laenge_;
            // `alt` takes the element and is destroyed at the end of the loop body, when `laenge_`
            // no longer counts it.
            Wert alt(std::move(static_cast<Wert*>(daten_)[laenge_]));
            static_cast<Wert*>(daten_)[laenge_].~Wert();
        }
        return;
    }
    // Packed elements hold no resources, so only the length changes; an n of at least the length
    // leaves it.
    if (n < laenge_) laenge_ = n;
}

void Elemente::tauschen(size_t a, size_t b) {
    if (ablage_ == Ablage::Werte) {
        std::swap(static_cast<Wert*>(daten_)[a], static_cast<Wert*>(daten_)[b]);
        return;
    }
    // Values read from the same packed layout always fit it again, so `setzen` never unpacks here.
    Wert x = lesen(a);
    setzen(a, lesen(b));
    setzen(b, std::move(x));
}

void Elemente::fuellen(size_t n, const Wert& x) {
    // Unpacking comes first, so `reservieren` sizes the buffer in the width the new elements will
    // have.
    if (!passt(x)) entpacken();
    reservieren(laenge_ + n);
    const size_t ende = laenge_ + n;
    // x fits (passt): an integer is in the range of the layout's type.
    auto ganz = [&](auto* d) { std::fill_n(d + laenge_, n, static_cast<std::remove_pointer_t<decltype(d)>>(x.zahl_)); };
    switch (ablage_) {
    case Ablage::Kommazahlen: std::fill_n(static_cast<double*>(daten_) + laenge_, n, x.kommazahl_); break;
    case Ablage::Ganzzahlen: ganz(static_cast<int64_t*>(daten_)); break;
    case Ablage::I32: ganz(static_cast<int32_t*>(daten_)); break;
    case Ablage::U32: ganz(static_cast<uint32_t*>(daten_)); break;
    case Ablage::I16: ganz(static_cast<int16_t*>(daten_)); break;
    case Ablage::U16: ganz(static_cast<uint16_t*>(daten_)); break;
    case Ablage::I8: ganz(static_cast<int8_t*>(daten_)); break;
    case Ablage::U8: ganz(static_cast<uint8_t*>(daten_)); break;
    case Ablage::Wahrheitswerte:
        std::memset(static_cast<uint8_t*>(daten_) + laenge_, x.wahr ? 1 : 0, n);
        break;
    case Ablage::Zeichen: std::fill_n(static_cast<char32_t*>(daten_) + laenge_, n, zeichenCode(x)); break;
    case Ablage::Werte:
        // One at a time: klonen may give up on a value nested too deeply.
        for (; laenge_ < ende; ++laenge_) new (static_cast<Wert*>(daten_) + laenge_) Wert(klonen(x));
        return;
    }
    // Packed layouts are written in one pass, so the length is set once afterwards.
    laenge_ = ende;
}
