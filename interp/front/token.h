// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One lexical unit of a source text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class TokenArt : int32_t {
    Dateiende = 0,     // end of the input; empty text
    Name = 1,          // identifier or keyword; a macro name includes its `!`
    Ganzzahl = 2,      // integer or byte literal; text = its value in decimal digits
    Kommazahl = 3,     // float literal; text as written minus underscores/suffix
    Zeichenkette = 4,  // "..." or r#"..."# with escapes resolved
    Zeichen = 5,       // '...' with escapes resolved: one character
    Klammer = 6,       // ( ) { } [ ]
    Symbol = 7,        // operator or any other punctuation byte
};

struct Token {
    TokenArt art = TokenArt::Dateiende;
    std::string text;
    int64_t ganz = 0;
    double komma = 0.0;
    // The type the literal itself fixes: a suffix (`5u8` gives "u8"), "u8"
    // for `b'a'`, "char" for a character literal; empty otherwise.
    std::string literaltyp;
    int32_t zeile = 1;
    int32_t spalte = 1;
    // Byte offsets of the token in the source, end exclusive.
    size_t anfang = 0;
    size_t ende = 0;
};
