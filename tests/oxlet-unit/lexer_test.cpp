// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tokens, their values and positions.
#include <cstring>
#include <string>
#include <vector>

#include "front/fehler.h"
#include "front/lexer.h"
#include "pruefung.h"

namespace {

// Short names that keep the expected token sequences compact.
const char* artName(TokenArt a) {
    switch (a) {
    case TokenArt::Dateiende: return "Ende";
    case TokenArt::Name: return "Name";
    case TokenArt::Ganzzahl: return "Ganz";
    case TokenArt::Kommazahl: return "Komma";
    case TokenArt::Zeichenkette: return "Kette";
    case TokenArt::Zeichen: return "Zeichen";
    case TokenArt::Klammer: return "Klammer";
    case TokenArt::Symbol: return "Symbol";
    }
    return "?";
}

// Newline, tab and NUL become two-character escapes, so "a\nb" shows as a\nb and stays on one line
// in an expectation. Any other byte, \r included, passes through unchanged.
std::string sichtbar(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\n') r += "\\n";
        else if (c == '\t') r += "\\t";
        else if (c == '\0') r += "\\0";
        else r += c;
    }
    return r;
}

// Lexing errors propagate out as Fehler, and the error tests below catch them.
std::vector<Token> alle(const std::string& quelle) {
    Lexer lexer(quelle);
    std::vector<Token> tokens;
    // do/while collects at least one token, so an empty source yields the end token alone. The end
    // token is always the last entry.
    do tokens.push_back(lexer.naechstes());
    while (tokens.back().art != TokenArt::Dateiende);
    return tokens;
}

// "Art:text" per token, blank-separated; the final end token shows as "Ende".
std::string folge(const std::string& quelle) {
    std::string r;
    for (const Token& t : alle(quelle)) {
        if (!r.empty()) r += ' ';
        r += artName(t.art);
        // The end token carries no text worth showing, so only its kind is printed.
        if (t.art != TokenArt::Dateiende) r += ":" + sichtbar(t.text);
    }
    return r;
}

}  // namespace

TEST(tokenFolgen) {
    struct Fall {
        const char* quelle;
        const char* erwartet;
    };
    // Some cases pin down boundaries. "1_" reads as 1. A hex literal too large for int64 saturates
    // to 9223372036854775807. "print!" with no space is one Name, but "print !" splits into a Name
    // and a Symbol. 'a without a closing quote becomes a Symbol. A block comment still open at end
    // of input drops the rest silently.
    const Fall faelle[] = {
        {"0..10", "Ganz:0 Symbol:.. Ganz:10 Ende"},
        {"0..=10", "Ganz:0 Symbol:..= Ganz:10 Ende"},
        {"x.0.1", "Name:x Symbol:. Komma:0.1 Ende"},
        {"2.max(3)", "Ganz:2 Symbol:. Name:max Klammer:( Ganz:3 Klammer:) Ende"},
        {"1_000_000 1_", "Ganz:1000000 Ganz:1 Ende"},
        {"2.5e-3 1E5 3f64 10u8 7usize 1.5_0 1. 1_000.5 2.0f64", "Komma:2.5e-3 Komma:1e5 Komma:3 Ganz:10 Ganz:7 Komma:1.50 Komma:1. Komma:1000.5 Komma:2.0 Ende"},
        {"1e1_0 0xff 0o17 0b1010 0x_1F_u8 0xffffffffffffffffff b'a' b'\\x7f'", "Komma:1e10 Ganz:255 Ganz:15 Ganz:10 Ganz:31 Ganz:9223372036854775807 Ganz:97 Ganz:127 Ende"},
        {"1.max(2) 2.f64", "Ganz:1 Symbol:. Name:max Klammer:( Ganz:2 Klammer:) Ganz:2 Symbol:. Name:f64 Ende"},
        {"r\"a\\n\" r#\"x\"y\"# r##\"a\"#b\"## br", "Kette:a\\n Kette:x\"y Kette:a\"#b Name:br Ende"},
        {"\"\\x41\\u{e9}\\u{1F600}\\0\" \"a\\\n   b\"", "Kette:A\xc3\xa9\xf0\x9f\x98\x80\\0 Kette:ab Ende"},
        {"println!(\"{}\", x)", "Name:println! Klammer:( Kette:{} Symbol:, Name:x Klammer:) Ende"},
        {"vec![1] panic!() assert!(a) format!(x) print !", "Name:vec! Klammer:[ Ganz:1 Klammer:] Name:panic! Klammer:( Klammer:) Name:assert! Klammer:( Name:a Klammer:) Name:format! Klammer:( Name:x Klammer:) Name:print Symbol:! Ende"},
        {"x!=y", "Name:x Symbol:!= Name:y Ende"},
        {"a<<b a<<=b a>>=b a>>b", "Name:a Symbol:< Symbol:< Name:b Name:a Symbol:<<= Name:b Name:a Symbol:>>= Name:b Name:a Symbol:> Symbol:> Name:b Ende"},
        {"== != <= >= && || -> => :: += -= *= /= %= ..", "Symbol:== Symbol:!= Symbol:<= Symbol:>= Symbol:&& Symbol:|| Symbol:-> Symbol:=> Symbol::: Symbol:+= Symbol:-= Symbol:*= Symbol:/= Symbol:%= Symbol:.. Ende"},
        {"&mut *r -5", "Symbol:& Name:mut Symbol:* Name:r Symbol:- Ganz:5 Ende"},
        {"\"a\\tb\\n\"", "Kette:a\\tb\\n Ende"},
        {"\"\\\"\\\\\\'\\r\\0\"", "Kette:\"\\'\r\\0 Ende"},
        {"\"zwei\nZeilen\"", "Kette:zwei\\nZeilen Ende"},
        {"'x' '\\n' '\\'' '\xc3\xa9' '\\u{41}'", "Zeichen:x Zeichen:\\n Zeichen:' Zeichen:\xc3\xa9 Zeichen:A Ende"},
        {"'a 'offen: x", "Symbol:'a Symbol:'offen Symbol:: Name:x Ende"},
        {"/* a /* b */ c */ x", "Name:x Ende"},
        {"x /* offen /* ", "Name:x Ende"},
        {"a // Kommentar\nb", "Name:a Name:b Ende"},
        {"a / b", "Name:a Symbol:/ Name:b Ende"},
        {"# ? $ ^ ~", "Symbol:# Symbol:? Symbol:$ Symbol:^ Symbol:~ Ende"},
        {"\xc3\xa4 gr\xc3\xb6\xc3\x9f" "e \xce\xbb" "1", "Name:\xc3\xa4 Name:gr\xc3\xb6\xc3\x9f" "e Name:\xce\xbb" "1 Ende"},
        {"_ _x r2d2", "Name:_ Name:_x Name:r2d2 Ende"},
        {"", "Ende"},
    };
    // The source text doubles as the label of its check.
    for (const Fall& f : faelle) PRUEFE_GLEICH(f.quelle, f.erwartet, folge(f.quelle));
}

TEST(nulBeendetDieEingabe) {
    // The length is passed explicitly because a plain C string would end at the NUL before the
    // lexer ever saw it.
    PRUEFE_GLEICH("NUL", "Name:a Ende", folge(std::string("a\0b", 3)));
    // The NUL ends the input even inside an open block comment, so b is never reached and no
    // unclosed-comment error arises.
    PRUEFE_GLEICH("NUL im Kommentar", "Name:a Ende", folge(std::string("a /* \0 */ b", 11)));
    PRUEFE_GLEICH("NUL nach //", "Name:a Ende", folge(std::string("a // \0\nb", 8)));
}

// A token carries both fields. The one that does not apply to its kind must stay 0, so integers
// report komma 0 and floats report ganz 0.
TEST(zahlenwerte) {
    struct Fall {
        const char* quelle;
        int64_t ganz;
        double komma;
    };
    const Fall faelle[] = {
        {"42", 42, 0.0},
        {"007", 7, 0.0},
        {"9223372036854775807", 9223372036854775807LL, 0.0},
        {"9223372036854775808", 9223372036854775807LL, 0.0},
        {"99999999999999999999999", 9223372036854775807LL, 0.0},
        {"2.5e-3", 0, 0.0025},
        {"1E5", 0, 100000.0},
        {"3f64", 0, 3.0},
        {"0.1", 0, 0.1},
    };
    for (const Fall& f : faelle) {
        // Only the first token is checked; the end token that follows is ignored.
        Token t = alle(f.quelle).front();
        // Floats are compared exactly, so the lexer must produce the same double as the compiler
        // does for the same literal, for example 0.1.
        PRUEFE(f.quelle, t.ganz == f.ganz && t.komma == f.komma);
    }
}

TEST(positionenInBytes) {
    // Tab and CR count one column, a two-byte character two, a newline
    // starts the next line; a string's position is its opening quote.
    std::vector<Token> t = alle("a\tb\r c\n  \xc3\xa4x \"s\ns\" y\n// k\n  z");
    std::string r;
    for (const Token& k : t) r += k.text + "@" + std::to_string(k.zeile) + ":" + std::to_string(k.spalte) + " ";
    PRUEFE_GLEICH("Positionen", "a@1:1 b@1:3 c@1:6 \xc3\xa4x@2:3 s\ns@2:7 y@3:4 z@5:3 @5:4 ", r);
}

TEST(offeneZeichenkette) {
    struct Fall {
        std::string quelle;
        int32_t zeile, spalte;
    };
    const Fall faelle[] = {
        {"fn main() {\n\n    let s = \"abc", 3, 13},
        {"\"a\\", 1, 1},
        {std::string("x \"a\0\"", 6), 1, 3},
    };
    for (const Fall& f : faelle) {
        try {
            alle(f.quelle);
            // Reached only if no Fehler was thrown, and then it records a failure.
            PRUEFE(f.quelle, false);
        } catch (const Fehler& e) {
            PRUEFE_GLEICH(f.quelle, std::to_string(f.zeile) + ":" + std::to_string(f.spalte) + " error[E0765]: nicht beendete Zeichenkette",
                          std::to_string(e.zeile) + ":" + std::to_string(e.spalte) + " " + e.meldung);
        }
    }
}

// Only a prefix of the message is compared, so the wording after the expected words can change
// without breaking these cases.
TEST(literalfehler) {
    // Position and first words of each refusal, as rustc places them.
    struct Fall {
        const char* quelle;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"x = \"a\\q\";", "1:8 error: `\\q` ist kein Escape"},
        {"x = \"\\x80\";", "1:6 error: `\\x` reicht nur bis"},
        {"x = \"\\x4\";", "1:6 error: `\\x` braucht genau zwei"},
        {"x = \"\\u{110000}\";", "1:6 error: ungültiges Unicode-Escape"},
        {"x = \"\\u{d800}\";", "1:6 error: ungültiges Unicode-Escape"},
        {"x = \"\\u{}\";", "1:6 error: leeres Unicode-Escape"},
        {"x = \"\\u41\";", "1:6 error: ein Unicode-Escape lautet"},
        {"x = '';", "1:6 error: leeres Zeichenliteral"},
        {"x = 'ab';", "1:5 error: ein Zeichenliteral enthält genau ein Zeichen"},
        {"x = 5abc;", "1:5 error: `abc` ist keine gültige Endung"},
        {"x = 1.5u8;", "1:5 error: `u8` ist keine gültige Endung für eine Kommazahl"},
        {"x = 0b102;", "1:9 error: `2` ist keine Ziffer zur Basis 2"},
        {"x = 0o19;", "1:8 error: `9` ist keine Ziffer zur Basis 8"},
        {"x = 0x;", "1:5 error[E0768]: nach `0x` steht keine Ziffer"},
        {"x = 1e;", "1:5 error: nach dem `e`"},
        {"x = b'\\xe9' + b'\xc3\xa9';", "1:17 error: in einem Byte-Literal steht nur ein ASCII-Zeichen"},
        {"x = r#\"offen\";", "1:5 error[E0748]: nicht beendete rohe Zeichenkette"},
        {"x = 1 \xe2\x82\xac 2;", "1:7 error: das Zeichen `\xe2\x82\xac` (\\u{20ac}) geh\xc3\xb6rt nicht in Rust-Code"},
        {"x\xc2\xa0= 1;", "1:2 error: das Zeichen `\xc2\xa0` (\\u{a0})"},
        {"x = `a`;", "1:5 error: das Zeichen ``` (\\u{60})"},
    };
    for (const Fall& f : faelle) {
        // The default shows up as a mismatch whenever a case that should fail is lexed without
        // error.
        std::string erhalten = "kein Fehler";
        try {
            alle(f.quelle);
        } catch (const Fehler& e) {
            erhalten = std::to_string(e.zeile) + ":" + std::to_string(e.spalte) + " " + e.meldung;
        }
        // substr with the expected length keeps the comparison to the prefix. A shorter message is
        // compared whole and then fails.
        PRUEFE_GLEICH(f.quelle, f.erwartet, erhalten.substr(0, std::strlen(f.erwartet)));
    }
}
