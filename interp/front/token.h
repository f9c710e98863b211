// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One lexical unit of a source text.
#pragma once

#include <cstdint>
#include <string>

enum class TokenArt : int32_t {
    Dateiende = 0,     // end of the input; empty text
    Name = 1,          // identifier or keyword; a macro name includes its `!`
    Ganzzahl = 2,      // integer literal; text = decimal digits only
    Kommazahl = 3,     // float literal; text as written minus underscores/suffix
    Zeichenkette = 4,  // "..." with escapes resolved
    Zeichen = 5,       // '...' with escapes resolved
    Klammer = 6,       // ( ) { } [ ]
    Symbol = 7,        // operator or any other punctuation byte
};

struct Token {
    TokenArt art = TokenArt::Dateiende;
    std::string text;
    int64_t ganz = 0;
    double komma = 0.0;
    int32_t zeile = 1;
    int32_t spalte = 1;
};
