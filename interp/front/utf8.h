// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8: Rust's strings and chars are Unicode, held here as UTF-8 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Appends the code point c (at most 0x10FFFF) as UTF-8.
inline void anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += char(c);
    } else if (c < 0x800) {
        aus += char(0xC0 | (c >> 6));
        aus += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        aus += char(0xE0 | (c >> 12));
        aus += char(0x80 | ((c >> 6) & 0x3F));
        aus += char(0x80 | (c & 0x3F));
    } else {
        aus += char(0xF0 | (c >> 18));
        aus += char(0x80 | ((c >> 12) & 0x3F));
        aus += char(0x80 | ((c >> 6) & 0x3F));
        aus += char(0x80 | (c & 0x3F));
    }
}

// The length of the character whose first byte is b; a stray continuation
// or invalid byte counts as a character of its own.
inline size_t laenge(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

// The code point at position i (which moves past it); a malformed sequence
// reads as its first byte.
inline char32_t lesen(std::string_view s, size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const size_t n = laenge(b);
    if (n == 1 || i + n > s.size()) {
        ++i;
        return b;
    }
    char32_t c = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const unsigned char f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (f & 0x3F);
    }
    i += n;
    return c;
}

// The number of characters (code points) in s.
inline size_t zeichenzahl(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) lesen(s, i);
    return n;
}

}  // namespace utf8
