// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/formatieren.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "eval/diagnose.h"
#include "eval/zelle.h"
#include "front/utf8.h"

const Formatangabe kKeineFormatangabe;

// The decimal digits of u.
void betragAnzeigen(std::string& aus, uint64_t u) {
    // 24 bytes hold the 20 decimal digits of the largest uint64_t with room to spare.
    char puffer[24];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    // Digits are written backwards from the end of the buffer, so nothing has to be reversed
    // afterwards. The do-while still emits a single '0' when u is 0.
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    aus.append(p, size_t(ende - p));
}

void ganzzahlAnzeigen(std::string& aus, int64_t z) {
    char puffer[24];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    // Negating in unsigned arithmetic keeps INT64_MIN exact: 0 - 2^63 wraps to 2^63, which -z as
    // an int64_t could not hold.
    uint64_t u = z < 0 ? uint64_t(0) - uint64_t(z) : uint64_t(z);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    // The sign goes in front of the finished digits; 24 bytes fit 19 digits plus the '-'.
    if (z < 0) *--p = '-';
    aus.append(p, size_t(ende - p));
}

namespace {

// Pads what was appended since `anfang` to the width. With the `0` flag a
// number is padded with zeros after its sign and prefix (`praefix` bytes).
void auffuellen(std::string& aus, size_t anfang, const Formatangabe& f, Ausrichtung standard, size_t praefix = 0,
                bool zahl = false) {
    // A negative breite leaves the text unpadded.
    if (f.breite < 0) return;
    // The width is measured with utf8::zeichenzahl over the appended bytes, not with their byte
    // length.
    const size_t n = utf8::zeichenzahl(std::string_view(aus).substr(anfang));
    if (n >= size_t(f.breite)) return;
    const size_t fehlt = size_t(f.breite) - n;
    // Zero padding goes after the sign and any prefix, and alignment and fill are ignored. For
    // example, width 6 on `-42` with praefix 1 inserts three zeros after the '-' and gives
    // `-00042`.
    if (zahl && f.nullen) {
        aus.insert(anfang + praefix, fehlt, '0');
        return;
    }
    const Ausrichtung a = f.ausrichtung == Ausrichtung::Ohne ? standard : f.ausrichtung;
    // Any alignment other than Links or Rechts splits the gap with the odd column on the right:
    // fehlt 5 gives 2 fill characters left and 3 right.
    const size_t links = a == Ausrichtung::Links ? 0 : a == Ausrichtung::Rechts ? fehlt : fehlt / 2;
    // An ASCII fill is one byte and is inserted directly. Any other fill is UTF-8-encoded once and
    // the encoded bytes are repeated.
    if (f.fuellzeichen < 0x80) {
        aus.insert(anfang, links, char(f.fuellzeichen));
        aus.append(fehlt - links, char(f.fuellzeichen));
        return;
    }
    std::string fuellung;
    utf8::anhaengen(fuellung, f.fuellzeichen);
    std::string vorn, hinten;
    for (size_t i = 0; i < links; ++i) vorn += fuellung;
    for (size_t i = links; i < fehlt; ++i) hinten += fuellung;
    aus.insert(anfang, vorn);
    aus += hinten;
}

// The shortest digits that read back to |d| (d finite, not zero) and the
// decimal exponent of the first one: |d| = 0.DIGITS * 10^(punkt).
void kuerzesteZiffern(double d, std::string& ziffern, int& punkt) {
    char puffer[64];
    // to_chars without a precision gives the shortest digits that read back to the same double, in
    // scientific form: 1234.5 becomes `1.2345e+03`.
    auto r = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(d), std::chars_format::scientific);
    std::string_view s(puffer, size_t(r.ptr - puffer));
    const size_t e = s.find('e');
    ziffern.clear();
    // The digits before the 'e', with the point dropped: `12345`.
    for (char c : s.substr(0, e))
        if (c != '.') ziffern += c;
    // atoi reads `+03` as 3. One is added because the point is placed before the first digit:
    // punkt 4 means 0.12345 × 10^4.
    punkt = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
}

// Digits laid out without an exponent.
void ohneExponent(std::string& aus, const std::string& ziffern, int punkt, bool punktNull) {
    // For punkt ≤ 0, zeros follow `0.`: digits `5` with punkt -2 give `0.005`.
    if (punkt <= 0) {
        aus += "0.";
        aus.append(size_t(-punkt), '0');
        aus += ziffern;
    } else if (size_t(punkt) >= ziffern.size()) {
        aus += ziffern;
        aus.append(size_t(punkt) - ziffern.size(), '0');
        if (punktNull) aus += ".0";
    } else {
        aus.append(ziffern, 0, size_t(punkt));
        aus += '.';
        aus.append(ziffern, size_t(punkt), std::string::npos);
    }
}

// Mantissa digits and exponent as `1.5e3`.
void mitExponent(std::string& aus, const std::string& ziffern, int exponent, char e) {
    // Needs at least one digit. `15` with exponent 2 gives `1.5e2`; a single digit gets no point,
    // as in `1e2`.
    aus += ziffern[0];
    if (ziffern.size() > 1) {
        aus += '.';
        aus.append(ziffern, 1, std::string::npos);
    }
    aus += e;
    // std::to_string writes the exponent without a plus sign or padding.
    aus += std::to_string(exponent);
}

// |d| in exponent form with `stellen` digits after the point, rounded
// half to even on the exact binary value.
void exponentGenau(std::string& aus, double d, int64_t stellen, char e) {
    // Room for the requested digits plus the leading digit, the point and the exponent.
    std::vector<char> puffer(size_t(stellen) + 32);
    auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(d), std::chars_format::scientific,
                           int(stellen));
    std::string_view s(puffer.data(), size_t(r.ptr - puffer.data()));
    const size_t pos = s.find('e');
    aus += s.substr(0, pos);
    aus += e;
    // atoi followed by to_string turns to_chars' `e+03` into `e3` and `e-05` into `e-5`.
    aus += std::to_string(std::atoi(std::string(s.substr(pos + 1)).c_str()));
}

// Whether Debug shows the character as it is. Escaped are controls, white
// space other than the blank, format characters, combining marks (Rust's
// Grapheme_Extend), private use and noncharacters; unassigned code points,
// which Rust escapes as well, are not all known here.
bool istDruckbar(char32_t c) {
    // Each range is inclusive at both ends; a character inside any of them is escaped.
    static const struct {
        char32_t von, bis;
    } verborgen[] = {
        {0x00, 0x1F},       {0x7F, 0xA0},       {0xAD, 0xAD},       {0x300, 0x36F},     {0x483, 0x489},
        {0x591, 0x5BD},     {0x600, 0x605},     {0x610, 0x61A},     {0x61C, 0x61C},     {0x64B, 0x65F},
        {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x1680, 0x1680},   {0x180E, 0x180E},   {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x20D0, 0x20FF},
        {0x3000, 0x3000},   {0xD800, 0xF8FF},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
    };
    for (const auto& b : verborgen)
        if (c >= b.von && c <= b.bis) return false;
    // (c & 0xFFFE) == 0xFFFE holds exactly for the last two code points of every plane, the
    // noncharacters the comment names.
    return (c & 0xFFFE) != 0xFFFE;
}

// One character as Debug escapes it; `quote` is the quote of the
// enclosing literal, the one quote that is escaped.
void escapen(std::string& aus, char32_t c, char quote) {
    switch (c) {
    case '\0': aus += "\\0"; return;
    case '\t': aus += "\\t"; return;
    case '\r': aus += "\\r"; return;
    case '\n': aus += "\\n"; return;
    case '\\': aus += "\\\\"; return;
    default: break;
    }
    // Only the enclosing quote is escaped: a `'` inside a string stays as it is, and so does a `"`
    // inside a char.
    if (c == char32_t(quote)) {
        aus += '\\';
        aus += quote;
        return;
    }
    if (istDruckbar(c)) {
        utf8::anhaengen(aus, c);
        return;
    }
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "\\u{%x}", unsigned(c));
    aus += puffer;
}

}  // namespace

// The form picks one of three paths: exponent forms, decimal Display/Debug, or a radix form masked
// to the type's width.
void ganzzahlFormatieren(std::string& aus, int64_t z, const Formatangabe& f, Zahlart typ) {
    const size_t anfang = aus.size();
    const int bits = breiteVon(typ).bits;
    const bool vorzeichenlos = istVorzeichenlos64(typ);
    Formatart art = f.art;
    // `{:x?}` and `{:X?}` on an integer print hex, so Debug with debugHex is rerouted to the hex
    // form.
    if (art == Formatart::Debug && f.debugHex) art = f.debugHex == 'x' ? Formatart::HexKlein : Formatart::HexGross;
    if (art == Formatart::ExpKlein || art == Formatart::ExpGross) {
        // Exact for every i64: the digits of the integer itself.
        std::string ziffern;
        // For u64 and usize, z holds unsigned bits, so a negative z there is a large positive
        // number and no sign is written.
        const bool negativ = z < 0 && !vorzeichenlos;
        if (vorzeichenlos)
            betragAnzeigen(ziffern, uint64_t(z));
        else
            ganzzahlAnzeigen(ziffern, z);
        if (negativ)
            aus += '-';
        else if (f.plus)
            aus += '+';
        // praefix counts the sign, so zero padding lands after it.
        const size_t praefix = aus.size() - anfang;
        // ganzzahlAnzeigen wrote a '-' into the digits, but the sign is already in aus.
        if (negativ) ziffern.erase(0, 1);
        // The exponent is the digit count minus one: 12300 has exponent 4.
        const int exponent = int(ziffern.size()) - 1;
        if (f.genauigkeit >= 0) {
            // With a precision, the value is passed to exponentGenau as a double, and
            // exponentGenau writes mantissa and exponent itself.
            exponentGenau(aus, vorzeichenlos ? double(uint64_t(z)) : double(z), f.genauigkeit, art == Formatart::ExpKlein ? 'e' : 'E');
        } else {
            while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
            mitExponent(aus, ziffern, exponent, art == Formatart::ExpKlein ? 'e' : 'E');
        }
        auffuellen(aus, anfang, f, Ausrichtung::Rechts, praefix, true);
        return;
    }
    if (art == Formatart::Anzeige || art == Formatart::Debug) {
        const bool negativ = z < 0 && !vorzeichenlos;
        if (!negativ && f.plus) aus += '+';
        if (vorzeichenlos)
            betragAnzeigen(aus, uint64_t(z));
        else
            ganzzahlAnzeigen(aus, z);
        // The sign is the only prefix here: one byte if '-' or '+' was written, else none.
        auffuellen(aus, anfang, f, Ausrichtung::Rechts, negativ || f.plus ? 1 : 0, true);
        return;
    }
    // Radix forms show a negative number as two's complement at the type's width. For i8 -1,
    // masking to 8 bits gives 0xFF, shown as `ff`.
    uint64_t u = uint64_t(z);
    if (bits < 64) u &= (uint64_t(1) << bits) - 1;
    // Bits per digit: 1 for binary, 3 for octal, 4 for hex.
    const int schritt = art == Formatart::Binaer ? 1 : art == Formatart::Oktal ? 3 : 4;
    const char* ziffernsatz = art == Formatart::HexGross ? "0123456789ABCDEF" : "0123456789abcdef";
    // The '+' comes before the `0x`/`0o`/`0b` prefix, and both count into praefix.
    if (f.plus) aus += '+';
    if (f.alternativ) aus += art == Formatart::Binaer ? "0b" : art == Formatart::Oktal ? "0o" : "0x";
    const size_t praefix = aus.size() - anfang;
    char puffer[64];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    // The low bits are taken first and the buffer is filled backwards; 64 bytes fit the 64 binary
    // digits of any value.
    do {
        *--p = ziffernsatz[u & ((1u << schritt) - 1)];
        u >>= schritt;
    } while (u);
    aus.append(p, size_t(ende - p));
    auffuellen(aus, anfang, f, Ausrichtung::Rechts, praefix, true);
}

void kommazahlFormatieren(std::string& aus, double d, const Formatangabe& f) {
    const size_t anfang = aus.size();
    // NaN gets neither '-' nor '+'.
    if (std::isnan(d)) {
        aus += "NaN";
        auffuellen(aus, anfang, f, Ausrichtung::Rechts, 0, true);
        return;
    }
    // signbit rather than d < 0, so -0.0 keeps its '-'.
    if (std::signbit(d))
        aus += '-';
    else if (f.plus)
        aus += '+';
    const size_t praefix = aus.size() - anfang;
    const bool exp = f.art == Formatart::ExpKlein || f.art == Formatart::ExpGross;
    const char e = f.art == Formatart::ExpGross ? 'E' : 'e';
    if (std::isinf(d)) {
        aus += "inf";
    } else if (f.genauigkeit >= 0 && exp) {
        exponentGenau(aus, d, f.genauigkeit, e);
    } else if (f.genauigkeit >= 0) {
        // Rounded on the exact binary value, half to even, as Rust does.
        char klein[128];
        std::vector<char> gross;
        char* puffer = klein;
        size_t groesse = sizeof klein;
        // 128 bytes fit up to 60 decimals of a value below 1e40: at most 40 integer digits, the
        // point and 60 decimals. Otherwise the buffer grows to the precision plus 330, which
        // covers the 309 integer digits of the largest double.
        if (f.genauigkeit > 60 || std::fabs(d) >= 1e40) {
            gross.resize(size_t(f.genauigkeit) + 330);
            puffer = gross.data();
            groesse = gross.size();
        }
        auto r = std::to_chars(puffer, puffer + groesse, std::fabs(d), std::chars_format::fixed, int(f.genauigkeit));
        aus.append(puffer, size_t(r.ptr - puffer));
    } else if (d == 0) {
        // Zero needs no digit search: Display shows `0`, Debug `0.0` and exponent forms `0e0`; a
        // '-' for -0.0 is already written.
        aus += exp ? (e == 'e' ? "0e0" : "0E0") : f.art == Formatart::Debug ? "0.0" : "0";
    } else {
        std::string ziffern;
        int punkt = 0;
        kuerzesteZiffern(d, ziffern, punkt);
        const double betrag = std::fabs(d);
        // Debug switches to the exponent form for magnitudes below 1e-4 or from 1e16 up. 1e16 has
        // digits `1` and punkt 17, which gives `1e16`.
        if (exp || (f.art == Formatart::Debug && (betrag < 1e-4 || betrag >= 1e16)))
            mitExponent(aus, ziffern, punkt - 1, e);
        else
            ohneExponent(aus, ziffern, punkt, f.art == Formatart::Debug);
    }
    // Padding receives praefix, so with the `0` flag the zeros follow the sign.
    auffuellen(aus, anfang, f, Ausrichtung::Rechts, praefix, true);
}

void textFormatieren(std::string& aus, std::string_view s, const Formatangabe& f) {
    const size_t anfang = aus.size();
    // A precision cuts the text to that many steps of utf8::lesen before it is padded.
    if (f.genauigkeit >= 0) {
        size_t i = 0;
        for (int64_t n = 0; n < f.genauigkeit && i < s.size(); ++n) utf8::lesen(s, i);
        s = s.substr(0, i);
    }
    aus += s;
    // Text aligns left by default, while numbers align right.
    auffuellen(aus, anfang, f, Ausrichtung::Links);
}

void textDebug(std::string& aus, std::string_view s) {
    aus += '"';
    // Each character read is escaped, with '"' as the one quote that needs a backslash.
    for (size_t i = 0; i < s.size();) escapen(aus, utf8::lesen(s, i), '"');
    aus += '"';
}

void zeichenDebug(std::string& aus, char32_t c) {
    aus += '\'';
    escapen(aus, c, '\'');
    aus += '\'';
}

namespace {

// What a value shows through its references; a reference whose place has
// gone shows as `()`.
const Wert* folgen(const Wert* w) {
    // The static default Wert outlives the call, so a pointer to it can be returned.
    static const Wert keiner;
    // References to references are followed until a value that is no reference is reached.
    while (w->art == Wertart::Verweis) {
        Zelle* z = w->ziel();
        w = z ? z->platz() : nullptr;
        if (!w) return &keiner;
    }
    return w;
}

// The Display text of a parse error, from its `kind`.
std::string parsefehlerText(const std::string& typ, const std::vector<Feldwert>& felder) {
    // The variant name of the first field picks the message. With no fields, or no name, the empty
    // string falls to the last message of its type.
    const std::string* art = felder.empty() ? nullptr : felder[0].wert.strukturname();
    const std::string a = art ? *art : std::string();
    // ParseFloatError distinguishes only Empty; every other error type is treated as an integer
    // parse error.
    if (typ == "ParseFloatError") return a == "Empty" ? "cannot parse float from empty string" : "invalid float literal";
    if (a == "Empty") return "cannot parse integer from empty string";
    if (a == "PosOverflow") return "number too large to fit in target type";
    if (a == "NegOverflow") return "number too small to fit in target type";
    return "invalid digit found in string";
}

// Walks one value: scalars go to the core, vectors and structs are written
// as Debug writes them (`{:#?}`: one element a line, indented by four).
class Formatierer {
public:
    // Keeps references to aus, f and knoten, so all three must outlive the object; formatieren
    // uses it only as a temporary.
    Formatierer(std::string& aus, const Formatangabe& f, const Schritt& knoten) : aus_(aus), f_(f), knoten_(knoten) {}

    void wert(const Wert* w, int tiefe) {
        // Values nested deeper than this are refused instead of overflowing the stack.
        if (tiefe > 10000) throw ZuTiefVerschachtelt{};
        w = folgen(w);
        // Which kinds a form takes (Display, Debug, the radix and exponent
        // forms) the type check decided before the run.
        const bool debug = f_.art == Formatart::Debug;
        // Unit goes through textFormatieren, so width, fill and alignment apply to `()`.
        if (w->art == Wertart::Einheit || w->art == Wertart::Verweis) {
            textFormatieren(aus_, "()", f_);
            return;
        }
        switch (w->art) {
        // knoten_.zahlenart supplies the integer type, which sets the mask width and whether z is
        // read as unsigned.
        case Wertart::Ganzzahl: ganzzahlFormatieren(aus_, w->zahl_, f_, knoten_.zahlenart); return;
        case Wertart::Kommazahl: kommazahlFormatieren(aus_, w->kommazahl_, f_); return;
        case Wertart::Wahrheitswert: textFormatieren(aus_, w->wahr ? "true" : "false", f_); return;
        case Wertart::Text:
            if (!debug) {
                textFormatieren(aus_, w->text(), f_);
            } else if (w->istZeichen()) {
                size_t i = 0;
                zeichenDebug(aus_, w->text().empty() ? 0 : utf8::lesen(w->text(), i));
            } else {
                textDebug(aus_, w->text());
            }
            return;
        case Wertart::Vec: {
            aus_ += '[';
            const Elemente& e = w->elemente();
            for (size_t i = 0; i < e.size(); ++i) {
                trenner(i == 0);
                // lesen returns the element as a local Wert, which lives through the recursive
                // call.
                const Wert element = e.lesen(i);
                wert(&element, tiefe + 1);
            }
            // schluss is told whether anything was written, so an empty Vec stays `[]` under
            // `{:#?}`.
            schluss(!e.empty(), "]");
            return;
        }
        case Wertart::Strukturwert:
        case Wertart::Variante: {
            const std::string* name = w->strukturname();
            const auto& teile = w->inhalt->feldwerte;
            // Display of a parse error prints the Rust message instead of the struct's fields.
            if (!debug && name && (*name == "ParseIntError" || *name == "ParseFloatError")) {
                textFormatieren(aus_, parsefehlerText(*name, teile), f_);
                return;
            }
            // A tuple, a tuple variant: its parts in brackets, without names.
            // Parts named "0", "1", ...: a tuple variant or struct.
            const bool tupel = (w->art == Wertart::Strukturwert && !name) ||
                               (!teile.empty() && *teile[0].name->c_str() >= '0' && *teile[0].name->c_str() <= '9');
            // Variants and named tuple structs write their name before the parentheses; a named
            // struct with fields writes it further down.
            if ((w->art == Wertart::Variante || tupel) && name) aus_ += *name;
            // A variant without parts is just its name, for example `None`.
            if (w->art == Wertart::Variante && teile.empty()) return;
            if (tupel) {
                aus_ += '(';
                for (size_t i = 0; i < teile.size(); ++i) {
                    trenner(i == 0);
                    wert(&teile[i].wert, tiefe + 1);
                }
                // A one-element unnamed tuple gets Rust's trailing comma, `(5,)`. Under `{:#?}`,
                // the comma that schluss adds plays that role.
                if (teile.size() == 1 && !name && !f_.alternativ) aus_ += ',';
                schluss(!teile.empty(), ")");
                return;
            }
            if (name && w->art == Wertart::Strukturwert) aus_ += *name;
            const auto& felder = teile;
            // A struct without fields shows as its name alone.
            if (felder.empty()) return;
            // The compact form is `Name { a: 1, b: 2 }`; the pretty form opens ` {` and puts each
            // field on its own line.
            aus_ += f_.alternativ ? " {" : " { ";
            for (size_t i = 0; i < felder.size(); ++i) {
                trenner(i == 0);
                aus_ += *felder[i].name;
                aus_ += ": ";
                wert(&felder[i].wert, tiefe + 1);
            }
            if (f_.alternativ)
                schluss(!felder.empty(), "}");
            else
                aus_ += " }";
            return;
        }
        default: return;
        }
    }

private:
    // A newline plus four spaces per indent level.
    void zeilenanfang() {
        aus_ += '\n';
        aus_.append(size_t(einzug_) * 4, ' ');
    }
    // Pretty mode: the first element raises the indent, and each later one first closes the
    // previous element with ','. Every element starts a fresh line. Compact mode puts ", " only
    // between elements.
    void trenner(bool erstes) {
        if (f_.alternativ) {
            if (erstes) ++einzug_;
            if (!erstes) aus_ += ',';
            zeilenanfang();
        } else if (!erstes) {
            aus_ += ", ";
        }
    }
    // In pretty mode, a non-empty container gets a trailing ',' after the last element, the indent
    // drops one level, and the bracket goes on its own line.
    void schluss(bool hatteInhalt, const char* klammer) {
        if (f_.alternativ && hatteInhalt) {
            aus_ += ',';
            --einzug_;
            zeilenanfang();
        }
        aus_ += klammer;
    }

    std::string& aus_;
    const Formatangabe& f_;
    const Schritt& knoten_;
    // Pretty-print depth, raised in trenner for a first element and lowered in schluss. The two
    // must pair for every non-empty container.
    int einzug_ = 0;
};

}  // namespace

// A fresh Formatierer per value starts at depth 0 with no indent.
void formatieren(std::string& aus, const Wert* w, const Formatangabe& f, const Schritt& knoten) {
    Formatierer(aus, f, knoten).wert(w, 0);
}

// A default Formatangabe with only the form set to Debug.
std::string alsDebug(const Wert& w, const Schritt& knoten) {
    Formatangabe f;
    f.art = Formatart::Debug;
    std::string aus;
    formatieren(aus, &w, f, knoten);
    return aus;
}
