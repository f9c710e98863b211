// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/zeichenarten.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

#include "front/utf8.h"

namespace {

// The program's own locale stays untouched: the tables are asked by handle.
locale_t utf8Tabellen() {
    static const locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return l;
}

bool istAsciiBuchstabe(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The decimal digits (Nd) of the Basic Multilingual Plane, by the code
// point of their zero; the C library counts them as letters.
bool istDezimalziffer(char32_t c) {
    static const char32_t kNullen[] = {0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,
                                       0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090,
                                       0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40,
                                       0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    for (char32_t null : kNullen)
        if (c >= null && c < null + 10) return true;
    return false;
}

}  // namespace

bool istBuchstabe(char32_t c) {
    if (c < 0x80) return istAsciiBuchstabe(c);
    const locale_t l = utf8Tabellen();
    return l && iswalpha_l(wint_t(c), l) && !istDezimalziffer(c);
}

bool istZiffer(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // Superscripts and vulgar fractions of Latin-1 (No).
    if (c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE)) return true;
    if (istDezimalziffer(c)) return true;
    const locale_t l = utf8Tabellen();
    return l && iswalnum_l(wint_t(c), l) && !iswalpha_l(wint_t(c), l);
}

bool istGross(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    const locale_t l = utf8Tabellen();
    return l && iswupper_l(wint_t(c), l);
}

bool istKlein(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    if (c == 0xDF) return true;  // ß has no single upper case, but is lower case
    const locale_t l = utf8Tabellen();
    return l && iswlower_l(wint_t(c), l);
}

void grossAnhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += char(c >= 'a' && c <= 'z' ? c - 32 : c);
        return;
    }
    if (c == 0xDF) {
        aus += "SS";
        return;
    }
    const locale_t l = utf8Tabellen();
    utf8::anhaengen(aus, l ? char32_t(towupper_l(wint_t(c), l)) : c);
}

void kleinAnhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return;
    }
    const locale_t l = utf8Tabellen();
    utf8::anhaengen(aus, l ? char32_t(towlower_l(wint_t(c), l)) : c);
}
