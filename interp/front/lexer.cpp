// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "front/lexer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/fehler.h"
#include "front/bezeichner.h"
#include "front/zahlarten.h"
#include "front/utf8.h"

namespace {

// These tests look at ASCII bytes only; naechstes and nameLesen ask istBezeichneranfang about the
// whole code point where a name may go beyond ASCII.
bool istBuchstabe(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
bool istZiffer(unsigned char b) { return b >= '0' && b <= '9'; }
bool istNamenszeichen(unsigned char b) { return istBuchstabe(b) || istZiffer(b) || b == '_'; }

// The value of a digit in bases up to 16, or 99 for any other byte.
int ziffernwert(unsigned char b) {
    if (istZiffer(b)) return b - '0';
    if (b >= 'a' && b <= 'f') return b - 'a' + 10;
    if (b >= 'A' && b <= 'F') return b - 'A' + 10;
    // 99 is above every base up to 16, so callers reject it with the same `>= basis` or `< 16`
    // test as a digit that is too large.
    return 99;
}

// Digits of the given base to a signed 64-bit value; too large saturates.
int64_t ganzzahlWert(const std::string& ziffern, int basis) {
    // INT64_MAX: every literal that exceeds it becomes exactly this value.
    const uint64_t grenze = 9223372036854775807ULL;
    uint64_t wert = 0;
    for (char c : ziffern) {
        const uint64_t z = uint64_t(ziffernwert(static_cast<unsigned char>(c)));
        // The check comes before the multiplication, so the unsigned value never wraps. In base
        // 10, with wert 922337203685477580 and the digit 8, (grenze - 8) / 10 is
        // 922337203685477579, which is smaller than wert, so the result is grenze.
        if (wert > (grenze - z) / uint64_t(basis)) return static_cast<int64_t>(grenze);
        wert = wert * uint64_t(basis) + z;
    }
    return static_cast<int64_t>(wert);
}

const char* const kEscapeHilfe = " -- gültig sind \\n, \\r, \\t, \\\\, \\0, \\', \\\", \\x41 und \\u{e9}";

}  // namespace

Lexer::Lexer(const std::string& quelle) : quelle_(quelle) {}

// The column counts bytes, so `é` moves it by two, and a newline starts the next line at column 1.
// At the end nothing moves, so callers may step past the input freely.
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

void Lexer::lexfehler(int32_t zeile, int32_t spalte, std::string meldung) {
    // Set before throwing, so a later naechstes or restPruefen returns the end token instead of
    // lexing on from the place of the error.
    fertig_ = true;
    fehler(zeile, spalte, std::move(meldung));
}
void Lexer::leerraumUeberspringen() {
    // Loops because whitespace and comments may follow each other in any order; it returns at the
    // first byte that begins a token, or at the end.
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
    // Once the lexer is finished, every call gives a token with no text whose anfang equals ende,
    // at the current position.
    if (fertig_) {
        t.zeile = zeile_;
        t.spalte = spalte_;
        t.anfang = t.ende = pos_;
        return t;
    }
    leerraumUeberspringen();
    t.zeile = zeile_;
    t.spalte = spalte_;
    t.anfang = pos_;
    unsigned char b = byte();
    // A NUL byte ends the input just as the real end does.
    if (amEnde() || b == 0) {
        fertig_ = true;
        t.ende = pos_;
        return t;
    }
    // Raw strings and byte literals are tested before names, since `r` and `b` would otherwise
    // begin a name. `r#` only counts when a quote or another `#` follows, so in `r#x` the `r` is
    // read as a name.
    if (b == 'r' && (byte(1) == '"' || (byte(1) == '#' && (byte(2) == '"' || byte(2) == '#'))))
        rohtextLesen(t);
    else if (b == 'b' && byte(1) == '\'')
        byteLesen(t);
    else if (istBezeichneranfang(codepunkt()))
        nameLesen(t);
    else if (istZiffer(b))
        zahlLesen(t);
    else if (b == '"')
        zeichenketteLesen(t);
    else if (b == '\'')
        zeichenLesen(t);
    else
        symbolLesen(t);
    t.ende = pos_;
    return t;
}

// Lexes the rest of the input only so that its first lexical error is thrown; the tokens
// themselves are dropped.
void Lexer::restPruefen() {
    while (!fertig_) naechstes();
}

void Lexer::nameLesen(Token& t) {
    static const char* const makros[] = {"println", "print",     "eprintln",  "eprint", "format",
                                         "vec",     "panic",     "assert",    "assert_eq", "assert_ne",
                                         "todo",    "unimplemented", "unreachable", "dbg", "write", "writeln"};
    size_t anfang = pos_;
    for (;;) {
        // Tests whole code points, and the step below moves over the full UTF-8 length of the lead
        // byte, so `größe` is one name.
        if (!istBezeichnerzeichen(codepunkt())) break;
        for (size_t n = utf8::laenge(byte()); n > 0; --n) vor();
    }
    t.art = TokenArt::Name;
    t.text.assign(quelle_, anfang, pos_ - anfang);
    // Only the listed macro names take their `!` into the token (`println!`); any other name
    // leaves `!` for the next token.
    if (byte() != '!') return;
    for (const char* m : makros) {
        if (t.text == m) {
            vor();
            t.text += '!';
            return;
        }
    }
}

void Lexer::ziffernLesen(std::string& ziffern, int basis) {
    // Decimal digits are read in every base so that `0b102` is refused at
    // its `2`; hexadecimal letters only in base 16, so that `0b1u8` ends
    // at its suffix.
    const int grenze = basis == 16 ? 16 : 10;
    for (;;) {
        const unsigned char b = byte();
        // Underscores are skipped wherever they stand: `1_000_` gives the digits 1000.
        if (b == '_') {
            vor();
            continue;
        }
        const int w = ziffernwert(b);
        // A letter outside the base's alphabet ends the digits and is left for endungLesen; a
        // decimal digit too large for the base is an error, as the `2` in `0b102` is.
        if (w >= grenze) return;
        if (w >= basis)
            lexfehler(zeile_, spalte_,
                      std::string("error: `") + char(b) + "` ist keine Ziffer zur Basis " + std::to_string(basis));
        ziffern += char(b);
        vor();
    }
}

void Lexer::endungLesen(Token& t, bool kommazahl) {
    // A suffix starts with a letter or `_` and runs over name bytes. f32 and f64 make even an
    // integer a float (`1f32`), an integer suffix is allowed only on an integer, and anything else
    // is an error.
    if (!istBuchstabe(byte()) && byte() != '_') return;
    size_t anfang = pos_;
    while (istNamenszeichen(byte())) vor();
    std::string endung(quelle_, anfang, pos_ - anfang);
    if (endung == "f32" || endung == "f64") {
        t.art = TokenArt::Kommazahl;
        t.literaltyp = endung;
        return;
    }
    if (istGanzart(zahlartVon(endung)) && !kommazahl) {
        t.literaltyp = endung;
        return;
    }
    lexfehler(t.zeile, t.spalte,
              "error: `" + endung + "` ist keine gültige Endung für " +
                  (kommazahl ? "eine Kommazahl -- erlaubt sind f32 und f64"
                             : "eine Zahl -- erlaubt sind i8 bis i64, isize, u8 bis u64, usize, f32 und f64"));
}

void Lexer::zahlLesen(Token& t) {
    t.art = TokenArt::Ganzzahl;
    int basis = 10;
    // With a prefix the token's text is the value in decimal (`0xff` gives "255"), and the suffix
    // may not make it a float: `0b1f32` ends its digits at `f`, reads the suffix f32 and so fails
    // here.
    if (byte() == '0' && (byte(1) == 'x' || byte(1) == 'o' || byte(1) == 'b')) {
        basis = byte(1) == 'x' ? 16 : byte(1) == 'o' ? 8 : 2;
        vor();
        vor();
        std::string ziffern;
        ziffernLesen(ziffern, basis);
        if (ziffern.empty())
            lexfehler(t.zeile, t.spalte,
                      "error[E0768]: nach `" + quelle_.substr(t.anfang, 2) + "` steht keine Ziffer");
        t.ganz = ganzzahlWert(ziffern, basis);
        t.text = std::to_string(t.ganz);
        endungLesen(t, false);
        if (t.art == TokenArt::Kommazahl)
            lexfehler(t.zeile, t.spalte, "error: eine Zahl zur Basis " + std::to_string(basis) + " ist nie eine Kommazahl");
        return;
    }
    bool komma = false;
    ziffernLesen(t.text, 10);
    // `1.` is a float, `1..2` a range and `1.max(2)` a method call.
    if (byte() == '.' && byte(1) != '.' && !istBuchstabe(byte(1)) && byte(1) != '_') {
        komma = true;
        t.text += '.';
        vor();
        if (istZiffer(byte())) ziffernLesen(t.text, 10);
    }
    // `E` is stored as `e`, and the sign is optional, but at least one digit must follow, so `1e+`
    // is an error.
    if (byte() == 'e' || byte() == 'E') {
        komma = true;
        t.text += 'e';
        vor();
        if (byte() == '+' || byte() == '-') {
            t.text += char(byte());
            vor();
        }
        const size_t vorher = t.text.size();
        ziffernLesen(t.text, 10);
        if (t.text.size() == vorher)
            lexfehler(t.zeile, t.spalte, "error: nach dem `e` einer Kommazahl fehlt der Exponent, etwa `1e5`");
    }
    if (komma) t.art = TokenArt::Kommazahl;
    endungLesen(t, komma);
    // strtod parses text that has no underscores, since ziffernLesen never copies them: `1_000.5`
    // is parsed as "1000.5".
    if (t.art == TokenArt::Kommazahl)
        t.komma = std::strtod(t.text.c_str(), nullptr);
    else
        t.ganz = ganzzahlWert(t.text, 10);
}

void Lexer::zeichenUebernehmen(std::string& text) {
    // Copies the bytes of one UTF-8 character and stops early at the end or at a NUL, so a cut-off
    // character yields only the bytes that are there.
    const size_t n = utf8::laenge(byte());
    for (size_t i = 0; i < n && !amEnde() && byte() != 0; ++i) {
        text += quelle_[pos_];
        vor();
    }
}

void Lexer::escapeAnhaengen(std::string& text, bool imByte) {
    // The backslash's position is kept for the messages, since the reads below move on.
    const int32_t zeile = zeile_;
    const int32_t spalte = spalte_;
    vor();  // the backslash
    const unsigned char c = byte();
    if (amEnde() || c == 0) return;  // the caller reports the open literal
    // Pairs of an escape letter and the byte it stands for. The bound leaves out the literal's
    // terminating NUL, while the pair for `\0` inside the table is still compared.
    static const char einfach[] = "n\nr\rt\t\\\\0\0'\'\"\"";
    for (size_t i = 0; i + 1 < sizeof einfach; i += 2) {
        if (einfach[i] == char(c)) {
            text += einfach[i + 1];
            vor();
            return;
        }
    }
    if (c == 'x') {
        vor();
        const int hoch = ziffernwert(byte());
        // tief is read only when hoch is a valid digit.
        const int tief = hoch < 16 ? ziffernwert(byte(1)) : 99;
        if (hoch >= 16 || tief >= 16)
            lexfehler(zeile, spalte, "error: `\\x` braucht genau zwei Hexadezimalziffern, etwa `\\x41`");
        const int wert = hoch * 16 + tief;
        // A value above 0x7F is allowed only in a byte literal: `b'\xff'` gives 255, while
        // `"\xff"` is refused. The value is appended as one raw byte.
        if (wert > 0x7F && !imByte)
            lexfehler(zeile, spalte, "error: `\\x` reicht nur bis `\\x7F` -- andere Zeichen schreibt man `\\u{..}`");
        vor();
        vor();
        text += char(wert);
        return;
    }
    if (c == 'u') {
        if (imByte) lexfehler(zeile, spalte, "error: `\\u{..}` steht nicht in einem Byte-Literal -- nur ASCII passt hinein");
        vor();
        if (byte() != '{')
            lexfehler(zeile, spalte, "error: ein Unicode-Escape lautet `\\u{..}` mit geschweiften Klammern, etwa `\\u{e9}`");
        vor();
        uint32_t wert = 0;
        int ziffern = 0;
        // Underscores may separate digits but may not come first. More than six digits, a missing
        // `}`, no digits, a surrogate or a value above 0x10FFFF are errors; any other value is
        // appended as UTF-8.
        while (ziffernwert(byte()) < 16 || (byte() == '_' && ziffern > 0)) {
            if (byte() != '_') {
                wert = wert * 16 + uint32_t(ziffernwert(byte()));
                if (++ziffern > 6) lexfehler(zeile, spalte, "error: ein Unicode-Escape hat höchstens sechs Ziffern");
            }
            vor();
        }
        if (byte() != '}') lexfehler(zeile, spalte, "error: dem Unicode-Escape fehlt die schließende `}`");
        if (ziffern == 0) lexfehler(zeile, spalte, "error: leeres Unicode-Escape `\\u{}` -- es fehlt die Zahl");
        vor();
        if (wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            lexfehler(zeile, spalte, "error: ungültiges Unicode-Escape -- dieses Zeichen gibt es nicht");
        utf8::anhaengen(text, wert);
        return;
    }
    std::string zeichen;
    // The unknown escape's whole character is taken for the message, whose column points at it,
    // one byte after the backslash.
    zeichenUebernehmen(zeichen);
    lexfehler(zeile, spalte + 1, "error: `\\" + zeichen + "` ist kein Escape in Rust" + kEscapeHilfe);
}

void Lexer::zeichenketteLesen(Token& t) {
    t.art = TokenArt::Zeichenkette;
    vor();
    for (;;) {
        // Checked on every pass, so a string still open at the end or at a NUL is reported at its
        // opening quote.
        if (amEnde() || byte() == 0) lexfehler(t.zeile, t.spalte, "error[E0765]: nicht beendete Zeichenkette");
        char c = quelle_[pos_];
        if (c == '"') {
            vor();
            return;
        }
        if (c == '\\') {
            // A backslash at the line end continues the string without the
            // line break and the next line's indentation.
            if (byte(1) == '\n' || (byte(1) == '\r' && byte(2) == '\n')) {
                vor();
                while (byte() == ' ' || byte() == '\t' || byte() == '\n' || byte() == '\r') vor();
                continue;
            }
            escapeAnhaengen(t.text, false);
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

void Lexer::rohtextLesen(Token& t) {
    // No escapes here: every byte up to a quote followed by as many `#` as opened the string is
    // copied as it stands. A quote with fewer `#` stays in the text, so `r#"a"b"#` holds a"b.
    t.art = TokenArt::Zeichenkette;
    vor();  // r
    size_t rauten = 0;
    while (byte() == '#') {
        ++rauten;
        vor();
    }
    vor();  // the opening quote
    for (;;) {
        if (amEnde() || byte() == 0)
            lexfehler(t.zeile, t.spalte,
                      "error[E0748]: nicht beendete rohe Zeichenkette -- sie endet mit `\"`" +
                          (rauten ? " und " + std::string(rauten, '#') : std::string()));
        if (byte() == '"') {
            size_t n = 0;
            while (n < rauten && byte(1 + n) == '#') ++n;
            if (n == rauten) {
                // Consumes the closing quote and its hashes together.
                for (size_t i = 0; i <= rauten; ++i) vor();
                return;
            }
        }
        t.text += quelle_[pos_];
        vor();
    }
}

void Lexer::zeichenLesen(Token& t) {
    t.art = TokenArt::Zeichen;
    t.literaltyp = "char";
    vor();
    const unsigned char b = byte();
    // `''` is reported at the second quote, the unterminated cases at the opening one.
    if (b == '\'') lexfehler(zeile_, spalte_, "error: leeres Zeichenliteral `''` -- ein `char` enthält genau ein Zeichen");
    if (amEnde() || b == 0 || b == '\n') lexfehler(t.zeile, t.spalte, "error[E0762]: nicht beendetes Zeichenliteral");
    if (b == '\\') {
        escapeAnhaengen(t.text, false);
    } else if ((istBuchstabe(b) || b == '_') && byte(1) != '\'') {
        // `'a` without a closing quote is a lifetime or a loop label.
        size_t anfang = pos_ - 1;
        while (istNamenszeichen(byte())) vor();
        // Such a name becomes a Symbol token that keeps its leading quote (`'outer`), not a char
        // literal; `'ab'` is an error because the name closes with a quote.
        if (byte() != '\'') {
            t.art = TokenArt::Symbol;
            t.literaltyp.clear();
            t.text.assign(quelle_, anfang, pos_ - anfang);
            return;
        }
        lexfehler(t.zeile, t.spalte, "error: ein Zeichenliteral enthält genau ein Zeichen -- für mehr nimm \"...\"");
    } else {
        zeichenUebernehmen(t.text);
    }
    if (byte() != '\'') {
        // Without a closing quote: if another quote follows on the same line, the literal held
        // more than one character (`'é!'`); otherwise it is unterminated.
        for (size_t i = pos_; i < quelle_.size() && quelle_[i] != '\n' && quelle_[i] != '\0'; ++i)
            if (quelle_[i] == '\'')
                lexfehler(t.zeile, t.spalte,
                          "error: ein Zeichenliteral enthält genau ein Zeichen -- für mehr nimm \"...\"");
        lexfehler(t.zeile, t.spalte, "error[E0762]: nicht beendetes Zeichenliteral");
    }
    vor();
}

void Lexer::byteLesen(Token& t) {
    // The literal's single byte becomes a u8 integer token with its text in decimal: `b'a'` gives
    // 97 and "97".
    t.art = TokenArt::Ganzzahl;
    t.literaltyp = "u8";
    vor();  // b
    vor();  // the quote
    const unsigned char b = byte();
    if (b == '\'') lexfehler(zeile_, spalte_, "error: leeres Byte-Literal `b''` -- es enthält genau ein Zeichen");
    if (amEnde() || b == 0 || b == '\n') lexfehler(t.zeile, t.spalte, "error[E0763]: nicht beendetes Byte-Literal");
    std::string wert;
    if (b == '\\') {
        escapeAnhaengen(wert, true);
    } else {
        // Only ASCII may be written directly, since just one byte is taken.
        if (b >= 0x80)
            lexfehler(zeile_, spalte_, "error: in einem Byte-Literal steht nur ein ASCII-Zeichen -- `é` und Co. passen nicht in ein `u8`");
        wert += char(b);
        vor();
    }
    if (byte() != '\'') lexfehler(t.zeile, t.spalte, "error[E0763]: nicht beendetes Byte-Literal");
    vor();
    // wert is empty only when the escape appended nothing, and then the value is 0.
    t.ganz = wert.empty() ? 0 : static_cast<unsigned char>(wert[0]);
    t.text = std::to_string(t.ganz);
}

void Lexer::symbolLesen(Token& t) {
    static const char* const dreier[] = {"..=", "<<=", ">>="};
    static const char* const zweier[] = {"==", "!=", "<=", ">=", "&&", "||", "->", "=>",
                                         "::", "+=", "-=", "*=", "/=", "%=", ".."};
    char b = quelle_[pos_];
    // These bytes can begin no token: any byte from 0x80 (not a name start, since
    // istBezeichneranfang was asked first), a backtick or a stray backslash. The message shows the
    // character and its code point.
    if (static_cast<unsigned char>(b) >= 0x80 || b == '`' || b == '\\') {
        // `\u{a0}` and the like, pasted from a web page, are the usual case.
        std::string zeichen;
        if (codepunkt() == 0)
            zeichen = b;  // a byte that begins no UTF-8 character
        else
            zeichenUebernehmen(zeichen);
        char hex[16];
        size_t i = 0;
        std::snprintf(hex, sizeof hex, "\\u{%x}", unsigned(utf8::lesen(zeichen, i)));
        lexfehler(t.zeile, t.spalte,
                  "error: das Zeichen `" + zeichen + "` (" + hex +
                      ") gehört nicht in Rust-Code -- steht es außerhalb einer Zeichenkette, etwa aus einer Webseite "
                      "kopiert?");
    }
    // Each bracket is a Klammer token of its own.
    if (std::strchr("(){}[]", b) != nullptr) {
        t.art = TokenArt::Klammer;
        t.text.assign(1, b);
        vor();
        return;
    }
    t.art = TokenArt::Symbol;
    size_t rest = quelle_.size() - pos_;
    // Three-byte operators are tried before two-byte ones, so `..=` is not split into `..` and
    // `=`, and `rest` keeps compare inside the input. `>>` is in neither list, so it comes out as
    // two `>` tokens.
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
    // Every other byte is a one-byte symbol, such as `+`, `.` or `;`.
    t.text.assign(1, b);
    vor();
}
