// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The elements of a Vec, the one place that knows how they are laid out. A
// Vec of floats, integers, bools or chars keeps them packed (a `double`, an
// integer of the type's width, one byte, a code point each: the widths at
// which the values a `Wert` carries stay exact), so that `v[i]` of a `Vec<f64>` is a bounds check and one
// load; a Vec of anything else keeps tagged values. The layout is chosen
// from the element type when the Vec is made; a value of another kind
// stored into packed elements (which the type check rules out) turns them
// into tagged values, so a layout can only cost speed, never a wrong value.
// Every access goes by index, so a view of a part (elements, start, length)
// reads and writes through the same calls.
//
// Included by wert.h between Wert and Inhalt; include wert.h instead.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "eval/zahlenregeln.h"

// Ganzzahlen: 64-bit integers (also u64 and usize, as their bits); I8 to
// U32: the narrower integer types at their width.
enum class Ablage : uint8_t { Werte, Kommazahlen, Ganzzahlen, Wahrheitswerte, Zeichen, I8, U8, I16, U16, I32, U32 };

class Elemente {
public:
    explicit Elemente(Ablage ablage = Ablage::Werte) : ablage_(ablage) {}
    Elemente(const Elemente&) = delete;
    Elemente& operator=(const Elemente&) = delete;
    ~Elemente() { freigeben(); }

    Ablage ablage() const { return ablage_; }
    bool ganzzahlig() const { return ablage_ == Ablage::Ganzzahlen || ablage_ >= Ablage::I8; }
    // Chooses the layout of elements that hold nothing yet.
    void anlegen(Ablage ablage) {
        if (laenge_ == 0 && kapazitaet_ == 0) ablage_ = ablage;
    }
    size_t size() const { return laenge_; }
    bool empty() const { return laenge_ == 0; }

    // Element i as a value; i < size().
    Wert lesen(size_t i) const {
        Wert w;
        if (ablage_ == Ablage::Werte) return static_cast<const Wert*>(daten_)[i];
        if (ablage_ == Ablage::Zeichen) return zeichenLesen(i);
        if (ablage_ == Ablage::Wahrheitswerte) {
            w.art = Wertart::Wahrheitswert;
            w.wahr = static_cast<const uint8_t*>(daten_)[i] != 0;
            return w;
        }
        zahlen::Zahl z;
        zahlLesen(i, z);
        w.art = z.ganz ? Wertart::Ganzzahl : Wertart::Kommazahl;
        if (z.ganz)
            w.zahl_ = z.g;
        else
            w.kommazahl_ = z.k;
        return w;
    }
    // The number element i holds; false for any other kind. i < size().
    bool zahlLesen(size_t i, zahlen::Zahl& z) const {
        if (__builtin_expect(ablage_ == Ablage::Kommazahlen, 1)) {
            z.ganz = false;
            z.k = static_cast<const double*>(daten_)[i];
            return true;
        }
        z.ganz = true;
        switch (ablage_) {
        case Ablage::Kommazahlen:
            z.ganz = false;
            z.k = static_cast<const double*>(daten_)[i];
            return true;
        case Ablage::Ganzzahlen: z.g = bei<int64_t>(i); return true;
        case Ablage::I32: z.g = bei<int32_t>(i); return true;
        case Ablage::U32: z.g = bei<uint32_t>(i); return true;
        case Ablage::I16: z.g = bei<int16_t>(i); return true;
        case Ablage::U16: z.g = bei<uint16_t>(i); return true;
        case Ablage::I8: z.g = bei<int8_t>(i); return true;
        case Ablage::U8: z.g = bei<uint8_t>(i); return true;
        case Ablage::Wahrheitswerte:
        case Ablage::Zeichen: return false;
        case Ablage::Werte: break;
        }
        const Wert& w = static_cast<const Wert*>(daten_)[i];
        if (w.art == Wertart::Ganzzahl) {
            z.g = w.zahl_;
            return true;
        }
        if (w.art != Wertart::Kommazahl) return false;
        z.ganz = false;
        z.k = w.kommazahl_;
        return true;
    }
    // The slot of element i when the elements are tagged values, else null;
    // valid until the Vec changes its length.
    Wert* platz(size_t i) { return ablage_ == Ablage::Werte ? static_cast<Wert*>(daten_) + i : nullptr; }
    const Wert* platz(size_t i) const {
        return ablage_ == Ablage::Werte ? static_cast<const Wert*>(daten_) + i : nullptr;
    }

    // Stores the number z into packed element i; false (nothing stored)
    // where the layout does not hold it exactly. i < size().
    bool zahlSetzen(size_t i, const zahlen::Zahl& z) {
        if (!z.ganz) {
            if (ablage_ != Ablage::Kommazahlen) return false;
            static_cast<double*>(daten_)[i] = z.k;
            return true;
        }
        switch (ablage_) {
        case Ablage::Ganzzahlen: static_cast<int64_t*>(daten_)[i] = z.g; return true;
        case Ablage::I32: return schmalSetzen<int32_t>(i, z.g);
        case Ablage::U32: return schmalSetzen<uint32_t>(i, z.g);
        case Ablage::I16: return schmalSetzen<int16_t>(i, z.g);
        case Ablage::U16: return schmalSetzen<uint16_t>(i, z.g);
        case Ablage::I8: return schmalSetzen<int8_t>(i, z.g);
        case Ablage::U8: return schmalSetzen<uint8_t>(i, z.g);
        default: return false;
        }
    }
    // Overwrites element i; i < size().
    void setzen(size_t i, Wert&& w) {
        if (skalarSetzen(i, w)) return;
        if (!passt(w)) entpacken();
        if (ablage_ == Ablage::Zeichen)
            static_cast<char32_t*>(daten_)[i] = zeichenCode(w);
        else
            static_cast<Wert*>(daten_)[i] = std::move(w);
    }
    // Stores a copy that lesen gave of a packed element i back after it was
    // written to; tagged elements were written in their slot already.
    void zurueckschreiben(size_t i, const Wert& kopie) {
        if (ablage_ == Ablage::Werte || i >= laenge_ || skalarSetzen(i, kopie)) return;
        setzen(i, Wert(kopie));
    }
    void anhaengen(Wert w) {
        if (!passt(w)) entpacken();
        if (laenge_ == kapazitaet_) wachsen(laenge_ + 1);
        neuSetzen(laenge_, std::move(w));
        ++laenge_;
    }
    // Removes and gives the last element; size() > 0.
    Wert entnehmen();
    void einfuegen(size_t i, Wert w);
    Wert entfernen(size_t i);
    // Keeps the first n elements; n <= size().
    void kuerzen(size_t n);
    void leeren() { kuerzen(0); }
    void tauschen(size_t a, size_t b);
    // Room for n elements in all.
    void reservieren(size_t n) {
        if (n > kapazitaet_) wachsen(n);
    }
    // Appends n copies of x, each a deep copy (`vec![x; n]`).
    void fuellen(size_t n, const Wert& x);
    // Elements of the same layout holding copies made by `kopie` of each.
    template <class Kopie>
    void kopierenVon(const Elemente& o, Kopie kopie) {
        leeren();
        ablage_ = o.ablage_;
        reservieren(o.laenge_);
        if (ablage_ != Ablage::Werte) {
            std::memcpy(daten_, o.daten_, o.laenge_ * breite());
            laenge_ = o.laenge_;
            return;
        }
        for (size_t i = 0; i < o.laenge_; ++i) anhaengen(kopie(static_cast<const Wert*>(o.daten_)[i]));
    }
    // The stable order of `sort`, with `kleiner` on tagged values.
    template <class Kleiner>
    void sortieren(Kleiner kleiner);

    // The packed floats, for reads that know the layout; null otherwise.
    const double* kommazahlen() const {
        return ablage_ == Ablage::Kommazahlen ? static_cast<const double*>(daten_) : nullptr;
    }

private:
    size_t breite() const;
    bool passt(const Wert& w) const {
        switch (ablage_) {
        case Ablage::Kommazahlen: return w.art == Wertart::Kommazahl;
        case Ablage::Ganzzahlen: return w.art == Wertart::Ganzzahl;
        case Ablage::Wahrheitswerte: return w.art == Wertart::Wahrheitswert;
        case Ablage::Zeichen: return zeichenPasst(w);
        case Ablage::Werte: return true;
        case Ablage::I32: return w.art == Wertart::Ganzzahl && int32_t(w.zahl_) == w.zahl_;
        case Ablage::U32: return w.art == Wertart::Ganzzahl && uint32_t(w.zahl_) == w.zahl_;
        case Ablage::I16: return w.art == Wertart::Ganzzahl && int16_t(w.zahl_) == w.zahl_;
        case Ablage::U16: return w.art == Wertart::Ganzzahl && uint16_t(w.zahl_) == w.zahl_;
        case Ablage::I8: return w.art == Wertart::Ganzzahl && int8_t(w.zahl_) == w.zahl_;
        case Ablage::U8: return w.art == Wertart::Ganzzahl && uint8_t(w.zahl_) == w.zahl_;
        }
        return true;
    }
    template <class T>
    int64_t bei(size_t i) const {
        return static_cast<const T*>(daten_)[i];
    }
    template <class T>
    bool schmalSetzen(size_t i, int64_t z) {
        if (int64_t(T(z)) != z) return false;
        static_cast<T*>(daten_)[i] = T(z);
        return true;
    }
    // A number or bool stored into packed element i without making a
    // value; false where w does not fit the layout.
    bool skalarSetzen(size_t i, const Wert& w) {
        if (w.art == Wertart::Wahrheitswert && ablage_ == Ablage::Wahrheitswerte) {
            static_cast<uint8_t*>(daten_)[i] = w.wahr ? 1 : 0;
            return true;
        }
        zahlen::Zahl z;
        if (w.art == Wertart::Ganzzahl) {
            z.ganz = true;
            z.g = w.zahl_;
        } else if (w.art == Wertart::Kommazahl) {
            z.ganz = false;
            z.k = w.kommazahl_;
        } else {
            return false;
        }
        return zahlSetzen(i, z);
    }
    // A char value is a text of one code point; it fits when it is exactly
    // one that reads back the same.
    static bool zeichenPasst(const Wert& w);
    static char32_t zeichenCode(const Wert& w);
    Wert zeichenLesen(size_t i) const;
    // Writes element i, which holds no value yet, with a value that fits.
    void neuSetzen(size_t i, Wert w);
    void wachsen(size_t mindestens);
    void entpacken();
    void freigeben();

    void* daten_ = nullptr;
    size_t laenge_ = 0;
    size_t kapazitaet_ = 0;
    Ablage ablage_;
};

template <class Kleiner>
void Elemente::sortieren(Kleiner kleiner) {
    // Packed integers and bools order as their tagged values do.
    if (ablage_ == Ablage::Ganzzahlen) {
        int64_t* d = static_cast<int64_t*>(daten_);
        std::stable_sort(d, d + laenge_);
        return;
    }
    if (ablage_ == Ablage::Wahrheitswerte) {
        uint8_t* d = static_cast<uint8_t*>(daten_);
        std::stable_sort(d, d + laenge_);
        return;
    }
    // Chars order by code point, as their UTF-8 texts do.
    auto alsFolge = [this](auto* d) { std::stable_sort(d, d + laenge_); };
    switch (ablage_) {
    case Ablage::Zeichen: return alsFolge(static_cast<char32_t*>(daten_));
    case Ablage::I8: return alsFolge(static_cast<int8_t*>(daten_));
    case Ablage::U8: return alsFolge(static_cast<uint8_t*>(daten_));
    case Ablage::I16: return alsFolge(static_cast<int16_t*>(daten_));
    case Ablage::U16: return alsFolge(static_cast<uint16_t*>(daten_));
    case Ablage::I32: return alsFolge(static_cast<int32_t*>(daten_));
    case Ablage::U32: return alsFolge(static_cast<uint32_t*>(daten_));
    default: break;
    }
    entpacken();
    Wert* d = static_cast<Wert*>(daten_);
    std::stable_sort(d, d + laenge_, kleiner);
}
