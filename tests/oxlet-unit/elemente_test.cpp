// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A Vec's elements behave alike in every layout, and a value that does not
// fit a packed layout keeps all elements instead of corrupting them.
#include <string>
#include <vector>

#include "eval/wert.h"
#include "front/utf8.h"
#include "pruefung.h"

namespace {

// A char: ASCII for even n, two- and three-byte UTF-8 for odd ones.
Wert zeichen(int n) {
    std::string t;
    // The ASCII branch adds n % 26 to 'A', so n = 2 gives 'C'. Odd n pick between two code-point
    // bases by n % 4 and add n to the chosen base: n = 1 uses the first base plus 1, and n = 3
    // uses the second base plus 3.
    utf8::anhaengen(t, n % 2 == 0 ? char32_t('A' + n % 26) : char32_t(n % 4 == 1 ? 0x3B1 + n : 0x20AC + n));
    Wert w = text(std::move(t));
    // The flag turns the text into a char rather than a String. The Zeichen layout needs values of
    // that kind, and zeigen prints such values in single quotes.
    w.zeichen = true;
    return w;
}

// Element number n as a value of the kind a layout holds.
Wert alsWert(Ablage a, int n) {
    switch (a) {
    case Ablage::Kommazahlen: return kommazahl(n + 0.5);
    // Widening to int64_t before multiplying keeps the product from overflowing int. From n = 5 on
    // (5 * 1000000007 = 5000000035) the values are larger than any 32-bit layout could hold.
    case Ablage::Ganzzahlen: return ganzzahl(int64_t(n) * 1000000007);
    case Ablage::Wahrheitswerte: return wahrheitswert(n % 2 == 1);
    case Ablage::Zeichen: return zeichen(n);
    // Werte falls through to the text fallback below, so the general layout holds Strings "0",
    // "1", and so on.
    case Ablage::Werte: break;
    // The edges of each narrow type, and values between.
    case Ablage::I8: return ganzzahl(n % 3 == 0 ? -128 : n % 3 == 1 ? 127 : n - 20);
    // Odd n give the maximum, 255. Even n give n itself, which is at most 100 here.
    case Ablage::U8: return ganzzahl(n % 2 ? 255 : n);
    // n = 0 gives 32767 and n = 1 gives -32767, so the two ends of the range alternate.
    case Ablage::I16: return ganzzahl(n % 2 ? -32768 + n : 32767 - n);
    case Ablage::U16: return ganzzahl(65535 - n);
    // Adding to INT32_MIN and subtracting from INT32_MAX moves inward from each limit, so no value
    // leaves int32 for n up to 101.
    case Ablage::I32: return ganzzahl(n % 2 ? INT32_MIN + n : INT32_MAX - n);
    // Converting UINT32_MAX to int64_t before subtracting keeps the result a plain signed number:
    // n = 0 gives 4294967295.
    case Ablage::U32: return ganzzahl(int64_t(UINT32_MAX) - n);
    }
    return text(std::to_string(n));
}

// Renders a value as text so that whole sequences can be compared as strings. Chars go in single
// quotes, other texts in double quotes, and any other kind shows as "?".
std::string zeigen(const Wert& w) {
    switch (w.art) {
    // std::to_string prints a double with six decimals, so 0.5 becomes "0.500000" on both sides of
    // a comparison.
    case Wertart::Kommazahl: return std::to_string(w.kommazahl());
    case Wertart::Ganzzahl: return std::to_string(w.zahl());
    case Wertart::Wahrheitswert: return w.wahr ? "true" : "false";
    case Wertart::Text: return (w.istZeichen() ? "'" : "\"") + w.text() + (w.istZeichen() ? "'" : "\"");
    default: return "?";
    }
}

// Each element is followed by a comma, so an empty sequence renders as "" and a single one as
// "x,".
std::string zeigen(const Elemente& e) {
    std::string s;
    for (size_t i = 0; i < e.size(); ++i) s += zeigen(e.lesen(i)) + ",";
    return s;
}

// Builds the expected text from plain element numbers, mapped through alsWert and joined the same
// way as above, so it compares directly with zeigen(e).
std::string zeigen(Ablage a, const std::vector<int>& modell) {
    std::string s;
    for (int n : modell) s += zeigen(alsWert(a, n)) + ",";
    return s;
}

const char* name(Ablage a) {
    switch (a) {
    case Ablage::Kommazahlen: return "Kommazahlen";
    case Ablage::Ganzzahlen: return "Ganzzahlen";
    case Ablage::Wahrheitswerte: return "Wahrheitswerte";
    case Ablage::Zeichen: return "Zeichen";
    case Ablage::I8: return "I8";
    case Ablage::U8: return "U8";
    case Ablage::I16: return "I16";
    case Ablage::U16: return "U16";
    case Ablage::I32: return "I32";
    case Ablage::U32: return "U32";
    case Ablage::Werte: break;
    }
    return "Werte";
}

}  // namespace

// Each layout runs the same series of operations, which are mirrored on a std::vector of element
// numbers that serves as the reference.
TEST(elementeInJederAblage) {
    for (Ablage a : {Ablage::Kommazahlen, Ablage::Ganzzahlen, Ablage::Wahrheitswerte, Ablage::Zeichen, Ablage::I8,
                     Ablage::U8, Ablage::I16, Ablage::U16, Ablage::I32, Ablage::U32, Ablage::Werte}) {
        Wert vec = leererVec(a);
        // e is a reference into vec's content, so every change below lands in vec itself and is
        // what klonen copies later.
        Elemente& e = vec.inhalt->elemente;
        std::vector<int> modell;
        // Pushes past several reallocations, then every operation that
        // shifts, overwrites or drops elements.
        for (int n = 0; n < 37; ++n) {
            e.anhaengen(alsWert(a, n));
            modell.push_back(n);
        }
        e.einfuegen(0, alsWert(a, 100));
        modell.insert(modell.begin(), 100);
        e.einfuegen(e.size(), alsWert(a, 101));
        modell.push_back(101);
        // After 100 was inserted in front, the model is [100, 0, 1, 2, 3, ...], so index 4 holds
        // element number 3. That is the value entfernen has to return.
        PRUEFE_GLEICH(std::string(name(a)) + " entfernen", zeigen(alsWert(a, 3)), zeigen(e.entfernen(4)));
        modell.erase(modell.begin() + 4);
        e.tauschen(1, 30);
        std::swap(modell[1], modell[30]);
        e.setzen(2, alsWert(a, 55));
        modell[2] = 55;
        // The last element is the 101 appended at the end, and entnehmen has to hand it back.
        PRUEFE_GLEICH(std::string(name(a)) + " entnehmen", zeigen(alsWert(a, 101)), zeigen(e.entnehmen()));
        modell.pop_back();
        e.kuerzen(20);
        modell.resize(20);
        // The model appends three 7s at the end, which is the effect fuellen(3, v) must have on e.
        e.fuellen(3, alsWert(a, 7));
        modell.insert(modell.end(), 3, 7);
        PRUEFE_GLEICH(std::string(name(a)) + " nach allem", zeigen(a, modell), zeigen(e));
        // Values of the layout's own kind, edge values included, must never switch the storage to
        // Werte.
        PRUEFE(std::string(name(a)) + " bleibt", e.ablage() == a);

        Wert kopie = klonen(vec);
        // The original is changed after cloning, so the copy must still show the model unchanged.
        e.setzen(0, alsWert(a, 9));
        PRUEFE_GLEICH(std::string(name(a)) + " Klon unabhängig", zeigen(a, modell),
                      zeigen(kopie.inhalt->elemente));
        e.leeren();
        PRUEFE_GLEICH(std::string(name(a)) + " leer", "", zeigen(e));
    }
}

// Each case inserts into a packed Vec a value it cannot hold, either of another kind or outside
// its range. The Vec must switch to Werte and keep the old elements in order around the new one.
TEST(fremderWertEntpackt) {
    const struct {
        Ablage ablage;
        Wert fremd;
    } faelle[] = {
        {Ablage::Ganzzahlen, kommazahl(1.5)},
        {Ablage::Kommazahlen, ganzzahl(3)},
        {Ablage::Wahrheitswerte, text("x")},
        {Ablage::Zeichen, text("x")},  // a String, not a char
        {Ablage::U8, ganzzahl(256)},     // beyond the width: kept whole
        {Ablage::I32, ganzzahl(-2147483649)},
    };
    for (const auto& f : faelle) {
        Wert vec = leererVec(f.ablage);
        Elemente& e = vec.inhalt->elemente;
        std::vector<int> modell = {1, 2, 3};
        for (int n : modell) e.anhaengen(alsWert(f.ablage, n));
        // The foreign value goes in at index 1, between elements 1 and 2, so the expected order is
        // 1, foreign, 2, 3.
        e.einfuegen(1, f.fremd);
        PRUEFE(std::string(name(f.ablage)) + " entpackt", e.ablage() == Ablage::Werte);
        PRUEFE_GLEICH(std::string(name(f.ablage)) + " behält alles",
                      zeigen(alsWert(f.ablage, 1)) + "," + zeigen(f.fremd) + "," + zeigen(alsWert(f.ablage, 2)) +
                          "," + zeigen(alsWert(f.ablage, 3)) + ",",
                      zeigen(e));
    }
}
