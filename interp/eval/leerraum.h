// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// White space as Rust's `char::is_whitespace` knows it, and `trim`.
#pragma once

#include <string_view>

#include "front/utf8.h"

inline bool istLeerraum(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The text without white space at both ends.
inline std::string_view textOhneRand(std::string_view s) {
    size_t anfang = 0;
    while (anfang < s.size()) {
        size_t i = anfang;
        if (!istLeerraum(utf8::lesen(s, i))) break;
        anfang = i;
    }
    size_t ende = s.size();
    while (ende > anfang) {
        size_t start = ende - 1;
        while (start > anfang && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        size_t i = start;
        if (!istLeerraum(utf8::lesen(s, i))) break;
        ende = start;
    }
    return s.substr(anfang, ende - anfang);
}
