// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a source text into tokens, one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "front/token.h"
#include "front/utf8.h"

class Lexer {
public:
    // Keeps a reference: the text must outlive the lexer.
    explicit Lexer(const std::string& quelle);

    // Skips white space and comments and reads one token. After the
    // Dateiende token has been returned, every further call returns it again.
    // Throws Fehler for a string literal left open.
    Token naechstes();

    // Reads the rest of the text only to find a lexical error there (throws
    // it). Used when parsing stopped early, so that a lexical error anywhere
    // in the file still takes precedence over a syntax error.
    void restPruefen();

private:
    bool amEnde() const { return pos_ >= quelle_.size(); }
    // The byte `versatz` ahead of the position, or 0 beyond the end.
    unsigned char byte(size_t versatz = 0) const {
        size_t i = pos_ + versatz;
        return i < quelle_.size() ? static_cast<unsigned char>(quelle_[i]) : 0;
    }
    void vor();
    // The code point at the position; 0 for a malformed UTF-8 sequence,
    // which so belongs to no name.
    char32_t codepunkt() const {
        size_t i = pos_;
        const char32_t c = utf8::lesen(quelle_, i);
        return c >= 0x80 && i == pos_ + 1 ? 0 : c;
    }
    // Raises a lexical error; the lexer returns Dateiende from then on.
    [[noreturn]] void lexfehler(int32_t zeile, int32_t spalte, std::string meldung);
    void leerraumUeberspringen();
    void nameLesen(Token& t);
    void zahlLesen(Token& t);
    // The digits and underscores from the position on (the underscores
    // dropped) into `ziffern`; `basis` picks which bytes count as digits.
    void ziffernLesen(std::string& ziffern, int basis);
    // A suffix like `u8` or `f64` directly after a number, checked.
    void endungLesen(Token& t, bool kommazahl);
    void zeichenketteLesen(Token& t);
    void rohtextLesen(Token& t);
    void zeichenLesen(Token& t);
    void byteLesen(Token& t);
    void symbolLesen(Token& t);
    // Resolves the escape at the backslash and appends it as UTF-8 (as one
    // byte for a byte literal, where `\xFF` is allowed and `\u{..}` is not).
    // Throws Fehler for an escape Rust does not know.
    void escapeAnhaengen(std::string& text, bool imByte);
    // Appends the UTF-8 character at the position and steps over it.
    void zeichenUebernehmen(std::string& text);

    const std::string& quelle_;
    size_t pos_ = 0;
    int32_t zeile_ = 1;
    int32_t spalte_ = 1;
    bool fertig_ = false;  // Dateiende returned or a lexical error raised

public:
    // The whole source text, for parts a parser quotes as written.
    const std::string& quelle() const { return quelle_; }
};
