// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/lexer.h"

#include <cstdlib>
#include <cstring>

#include "front/fehler.h"

namespace {

bool istBuchstabe(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
bool istZiffer(unsigned char b) { return b >= '0' && b <= '9'; }

// Decimal digits to a signed 64-bit value; too large saturates.
int64_t ganzzahlWert(const std::string& ziffern) {
    const uint64_t grenze = 9223372036854775807ULL;
    uint64_t wert = 0;
    for (char c : ziffern) {
        wert = wert * 10 + static_cast<uint64_t>(c - '0');
        if (wert > grenze) return static_cast<int64_t>(grenze);
    }
    return static_cast<int64_t>(wert);
}

}  // namespace

Lexer::Lexer(const std::string& quelle) : quelle_(quelle) {}

void Lexer::vor() {
    if (amEnde()) return;
    if (quelle_[pos_] == '\n') {
        ++zeile_;
        spalte_ = 1;
    } else {
        ++spalte_;
    }
    ++pos_;
}

void Lexer::leerraumUeberspringen() {
    for (;;) {
        unsigned char b = byte();
        if (amEnde()) return;
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') {
            vor();
        } else if (b == '/' && byte(1) == '/') {
            while (!amEnde() && byte() != '\n' && byte() != 0) vor();
        } else if (b == '/' && byte(1) == '*') {
            // Nested; an unclosed comment simply runs to the end of the input.
            int tiefe = 0;
            do {
                if (amEnde() || byte() == 0) return;
                if (byte() == '/' && byte(1) == '*') {
                    ++tiefe;
                    vor();
                    vor();
                } else if (byte() == '*' && byte(1) == '/') {
                    --tiefe;
                    vor();
                    vor();
                } else {
                    vor();
                }
            } while (tiefe > 0);
        } else {
            return;
        }
    }
}

Token Lexer::naechstes() {
    Token t;
    if (fertig_) {
        t.zeile = zeile_;
        t.spalte = spalte_;
        return t;
    }
    leerraumUeberspringen();
    t.zeile = zeile_;
    t.spalte = spalte_;
    unsigned char b = byte();
    if (amEnde() || b == 0) {
        fertig_ = true;
        return t;
    }
    if (istBuchstabe(b) || b == '_')
        nameLesen(t);
    else if (istZiffer(b))
        zahlLesen(t);
    else if (b == '"')
        zeichenketteLesen(t);
    else if (b == '\'')
        zeichenLesen(t);
    else
        symbolLesen(t);
    return t;
}

void Lexer::restPruefen() {
    while (!fertig_) naechstes();
}

void Lexer::nameLesen(Token& t) {
    size_t anfang = pos_;
    vor();
    while (istBuchstabe(byte()) || istZiffer(byte()) || byte() == '_') vor();
    t.art = TokenArt::Name;
    t.text.assign(quelle_, anfang, pos_ - anfang);
    if (byte() == '!' && (t.text == "println" || t.text == "print" || t.text == "vec" ||
                          t.text == "panic" || t.text == "assert")) {
        vor();
        t.text += '!';
    }
}

void Lexer::zahlLesen(Token& t) {
    bool komma = false;
    auto ziffernSammeln = [&] {
        while (istZiffer(byte()) || byte() == '_') {
            if (byte() != '_') t.text += static_cast<char>(byte());
            vor();
        }
    };
    ziffernSammeln();
    if (byte() == '.' && istZiffer(byte(1))) {
        komma = true;
        t.text += '.';
        vor();
        ziffernSammeln();
    }
    unsigned char e = byte();
    if ((e == 'e' || e == 'E') &&
        (istZiffer(byte(1)) || ((byte(1) == '+' || byte(1) == '-') && istZiffer(byte(2))))) {
        komma = true;
        t.text += static_cast<char>(e);
        vor();
        if (!istZiffer(byte())) {
            t.text += static_cast<char>(byte());
            vor();
        }
        while (istZiffer(byte())) {
            t.text += static_cast<char>(byte());
            vor();
        }
    }
    if (istBuchstabe(byte())) {
        size_t anfang = pos_;
        while (istBuchstabe(byte()) || istZiffer(byte())) vor();
        size_t laenge = pos_ - anfang;
        if (laenge == 3 &&
            (quelle_.compare(anfang, 3, "f64") == 0 || quelle_.compare(anfang, 3, "f32") == 0))
            komma = true;
    }
    if (komma) {
        t.art = TokenArt::Kommazahl;
        t.komma = std::strtod(t.text.c_str(), nullptr);
    } else {
        t.art = TokenArt::Ganzzahl;
        t.ganz = ganzzahlWert(t.text);
    }
}

void Lexer::escapeAnhaengen(std::string& text) {
    vor();  // the backslash
    if (amEnde()) {
        text += '\0';
        return;
    }
    char c = quelle_[pos_];
    vor();
    if (c == 'n')
        text += '\n';
    else if (c == 't')
        text += '\t';
    else
        text += c;
}

void Lexer::zeichenketteLesen(Token& t) {
    t.art = TokenArt::Zeichenkette;
    vor();
    for (;;) {
        if (amEnde() || byte() == 0) {
            fertig_ = true;
            fehler(t.zeile, t.spalte, "error: nicht beendete Zeichenkette");
        }
        char c = quelle_[pos_];
        if (c == '"') {
            vor();
            return;
        }
        if (c == '\\') {
            escapeAnhaengen(t.text);
            continue;
        }
        // Plain runs are copied in one piece; only newlines move the line.
        size_t anfang = pos_;
        while (!amEnde()) {
            char d = quelle_[pos_];
            if (d == '"' || d == '\\' || d == '\0') break;
            vor();
        }
        t.text.append(quelle_, anfang, pos_ - anfang);
    }
}

void Lexer::zeichenLesen(Token& t) {
    t.art = TokenArt::Zeichen;
    vor();
    while (!amEnde() && byte() != '\'' && byte() != 0) {
        if (byte() == '\\')
            escapeAnhaengen(t.text);
        else {
            t.text += quelle_[pos_];
            vor();
        }
    }
    vor();  // closing quote or the NUL; nothing at the end
}

void Lexer::symbolLesen(Token& t) {
    static const char* const dreier[] = {"..=", "<<=", ">>="};
    static const char* const zweier[] = {"==", "!=", "<=", ">=", "&&", "||", "->", "=>",
                                         "::", "+=", "-=", "*=", "/=", "%=", ".."};
    char b = quelle_[pos_];
    if (std::strchr("(){}[]", b) != nullptr) {
        t.art = TokenArt::Klammer;
        t.text.assign(1, b);
        vor();
        return;
    }
    t.art = TokenArt::Symbol;
    size_t rest = quelle_.size() - pos_;
    if (rest >= 3) {
        for (const char* op : dreier) {
            if (quelle_.compare(pos_, 3, op) == 0) {
                t.text = op;
                vor();
                vor();
                vor();
                return;
            }
        }
    }
    if (rest >= 2) {
        for (const char* op : zweier) {
            if (quelle_.compare(pos_, 2, op) == 0) {
                t.text = op;
                vor();
                vor();
                return;
            }
        }
    }
    t.text.assign(1, b);
    vor();
}
