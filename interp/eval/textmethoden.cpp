// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The methods of texts (`chars`, `split`, `replace`, `to_uppercase`, ...)
// and of chars (`is_alphabetic`, `to_ascii_uppercase`, ...). A method that
// gives a `&str` into its receiver gives a text of its own here; one that
// walks the text gives an iterator (iteratoren.h).
#include <string_view>

#include "check/typ.h"
#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "eval/grenzen.h"
#include "eval/iteratoren.h"
#include "eval/leerraum.h"
#include "eval/zeichenarten.h"
#include "front/utf8.h"

namespace {

// Every piece a method hands back as a `&str` into its receiver goes through here, so the piece is
// flagged the same way a slice of the text would be.
Wert teiltext(std::string_view s) {
    Wert t = text(std::string(s));
    t.ausLiteral = true;  // a `&str` into the receiver
    return t;
}

// Encodes the code point as UTF-8 and wraps the bytes as a char value, the form the char methods
// below return.
Wert zeichenAus(char32_t c) {
    std::string s;
    utf8::anhaengen(s, c);
    return zeichenwert(std::move(s));
}

// The pieces of `split`: between every match of `muster`; an empty pattern
// matches before every character and at the end.
Wert zerlegen(std::string_view s, std::string_view muster) {
    Wert v = leererVec();
    auto& e = v.inhalt->elemente;
    // With an empty pattern, "ab" gives "", "a", "b", "": an empty piece first, each character as
    // its own piece (whole UTF-8 sequences, never single bytes), then an empty piece last.
    if (muster.empty()) {
        e.anhaengen(teiltext(""));
        for (size_t i = 0; i < s.size();) {
            const size_t anfang = i;
            utf8::lesen(s, i);
            e.anhaengen(teiltext(s.substr(anfang, i - anfang)));
        }
        e.anhaengen(teiltext(""));
        return v;
    }
    size_t anfang = 0;
    // Each search starts just past the previous match, so matches never overlap. "a,b," split at
    // "," gives "a", "b", "": the text after the last match is always appended, even when it is
    // empty.
    for (size_t p; (p = s.find(muster, anfang)) != std::string_view::npos; anfang = p + muster.size())
        e.anhaengen(teiltext(s.substr(anfang, p - anfang)));
    e.anhaengen(teiltext(s.substr(anfang)));
    return v;
}

Wert woerter(std::string_view s) {
    Wert v = leererVec();
    // npos means the scan is between words. A whitespace character closes the current word, and
    // any other character opens one. Runs of whitespace and whitespace at either end give no empty
    // pieces.
    size_t anfang = std::string_view::npos;
    for (size_t i = 0; i < s.size();) {
        const size_t hier = i;
        const bool leer = istLeerraum(utf8::lesen(s, i));
        if (leer && anfang != std::string_view::npos) {
            v.inhalt->elemente.anhaengen(teiltext(s.substr(anfang, hier - anfang)));
            anfang = std::string_view::npos;
        } else if (!leer && anfang == std::string_view::npos) {
            anfang = hier;
        }
    }
    // A word that runs to the end of the text has no whitespace after it to close it, so it is
    // added here.
    if (anfang != std::string_view::npos) v.inhalt->elemente.anhaengen(teiltext(s.substr(anfang)));
    return v;
}

// `lines`: split at `\n`, a `\r` before it dropped; no empty line after a
// final line break.
Wert zeilen(std::string_view s) {
    Wert v = leererVec();
    for (size_t anfang = 0; anfang < s.size();) {
        size_t ende = s.find('\n', anfang);
        // When a '\n' is found, weiter is one past it and differs from ende. On the last line
        // without a newline, both equal s.size().
        const size_t weiter = ende == std::string_view::npos ? s.size() : ende + 1;
        if (ende == std::string_view::npos) ende = s.size();
        std::string_view z = s.substr(anfang, ende - anfang);
        // A '\r' is dropped only before a '\n'. "a\r\nb\r" gives "a" and "b\r". The loop stops
        // once anfang reaches the end, so "a\n" gives only "a".
        if (weiter != ende && !z.empty() && z.back() == '\r') z.remove_suffix(1);
        v.inhalt->elemente.anhaengen(teiltext(z));
        anfang = weiter;
    }
    return v;
}

std::string_view ohneAnfang(std::string_view s) {
    size_t anfang = 0;
    while (anfang < s.size()) {
        size_t i = anfang;
        // Steps one whole character at a time and stops at the first one that is not whitespace.
        // The piece kept starts at that byte offset.
        if (!istLeerraum(utf8::lesen(s, i))) break;
        anfang = i;
    }
    return s.substr(anfang);
}

std::string_view ohneEnde(std::string_view s) {
    const std::string_view ohne = textOhneRand(s);
    // The end of the view textOhneRand returns, measured from s.data(), is where the cut falls.
    // The leading whitespace of s is kept. This needs that view to lie inside s.
    return s.substr(0, size_t(ohne.data() - s.data()) + ohne.size());
}

std::string ersetzen(std::string_view s, std::string_view muster, std::string_view durch) {
    std::string aus;
    // An empty pattern matches before every character and at the end, so "ab" with "-" becomes
    // "-a-b-".
    if (muster.empty()) {
        aus += durch;
        for (size_t i = 0; i < s.size();) {
            const size_t anfang = i;
            utf8::lesen(s, i);
            aus += s.substr(anfang, i - anfang);
            aus += durch;
        }
        return aus;
    }
    size_t anfang = 0;
    for (size_t p; (p = s.find(muster, anfang)) != std::string_view::npos; anfang = p + muster.size()) {
        aus += s.substr(anfang, p - anfang);
        aus += durch;
    }
    aus += s.substr(anfang);
    return aus;
}

bool istAsciiText(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string asciiFall(std::string_view s, bool gross) {
    std::string aus(s);
    for (char& c : aus) {
        // In ASCII, each uppercase letter is 32 below its lowercase one. Bytes outside the letter
        // range are left as they are, including every byte of a multi-byte character.
        if (gross && c >= 'a' && c <= 'z') c = char(c - 32);
        if (!gross && c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    return aus;
}

}  // namespace

void Deuter::textmethodeWaehlen(Schritt& k, const Knoten& knoten) const {
    if (knoten.kinder.empty()) return;
    if (k.methode == Methode::Lines) {
        TypId t = typen_.von(*knoten.kinder[0]);
        while (typen_.tabelle[t].art == Typart::Verweis) t = typen_.tabelle[t].argumente[0];
        if (typen_.tabelle[t].art == Typart::String || typen_.tabelle[t].art == Typart::Str) k.methode = Methode::Zeilen;
    }
    // `collect` builds a String only when the call's own type is String. For any other type it
    // builds a Vec.
    if (k.methode == Methode::Collect) k.sammeltText = typen_.tabelle[typen_.von(knoten)].art == Typart::String;
}

Wert Deuter::textMethode(Schritt& k) {
    Wert w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    const Wert t = zielwert(w, k);
    if (t.istZeichen()) return zeichenMethode(k, t);
    if (t.art != Wertart::Text) fehlerAn(k, "error[E0599]: `" + k.text + "` gibt es an Texten");
    // The arguments: a pattern or text (a char is its UTF-8 text), a count.
    Wert argument[2];
    // Takes at most two arguments. A slot stays a default Wert when the call has fewer arguments.
    for (size_t i = 1; i < k.kinder.size() && i <= 2; ++i) {
        Wert a = auswerten(*k.kinder[i], false);
        SPRUNG_PRUEFEN();
        argument[i - 1] = zielwert(a, k);
    }
    const std::string& s = t.text();
    const std::string& muster = argument[0].text();
    switch (k.methode) {
    case Methode::Chars: return iterator(textLauf(t, Textteil::Zeichen));
    case Methode::Bytes: return iterator(textLauf(t, Textteil::Bytes));
    case Methode::SplitWhitespace: return iterator(elementLauf(woerter(s)));
    case Methode::Split: return iterator(elementLauf(zerlegen(s, muster)));
    case Methode::Zeilen: return iterator(elementLauf(zeilen(s)));
    case Methode::TrimStart: return teiltext(ohneAnfang(s));
    case Methode::TrimEnd: return teiltext(ohneEnde(s));
    case Methode::ToUppercase:
    case Methode::ToLowercase: {
        std::string aus;
        for (size_t i = 0; i < s.size();) {
            const char32_t c = utf8::lesen(s, i);
            if (k.methode == Methode::ToUppercase)
                grossAnhaengen(aus, c);
            else
                kleinAnhaengen(aus, c);
        }
        return text(std::move(aus));
    }
    case Methode::Contains: return wahrheitswert(s.find(muster) != std::string::npos);
    // compare compares only up to the end of s, so a pattern longer than the text never compares
    // equal.
    case Methode::StartsWith: return wahrheitswert(s.compare(0, muster.size(), muster) == 0);
    case Methode::EndsWith:
        // The size test runs first because s.size() - muster.size() would wrap around if the
        // pattern were longer than the text.
        return wahrheitswert(muster.size() <= s.size() && s.compare(s.size() - muster.size(), muster.size(), muster) == 0);
    case Methode::Replace: return text(ersetzen(s, muster, argument[1].text()));
    case Methode::Repeat: {
        const uint64_t n = uint64_t(argument[0].zahl());
        // Rust's `repeat` panics on a length that overflows usize; far
        // earlier than that, memory runs out.
        if (!s.empty() && n > uint64_t(kMaxElemente) * 16 / s.size()) fehlerAn(k, kSpeicher);
        std::string aus;
        aus.reserve(size_t(n * s.size()));
        for (uint64_t i = 0; i < n; ++i) aus += s;
        return text(std::move(aus));
    }
    case Methode::EqIgnoreAsciiCase: return wahrheitswert(asciiFall(s, false) == asciiFall(muster, false));
    case Methode::IsAscii: return wahrheitswert(istAsciiText(s));
    case Methode::ToAsciiUppercase: return text(asciiFall(s, true));
    case Methode::ToAsciiLowercase: return text(asciiFall(s, false));
    default: break;
    }
    fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` gibt es an Texten nicht");
}

Wert Deuter::zeichenMethode(Schritt& k, const Wert& w) {
    size_t i = 0;
    // An empty text stands for the char 0. Only the text's first character is read.
    const char32_t c = w.text().empty() ? 0 : utf8::lesen(w.text(), i);
    const bool ascii = c < 0x80;
    Wert argument;
    if (k.kinder.size() >= 2) {
        Wert a = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        argument = zielwert(a, k);
    }
    switch (k.methode) {
    case Methode::IsDigit: {
        const int64_t basis = argument.zahl();
        // Rust's panic stands in its library; it is shown at the call.
        if (basis < 2 || basis > 36)
            fehlerAn(k, "panicked: to_digit: invalid radix -- radix must be in the range 2 to 36 inclusive");
        // Any character that is not an ASCII digit or letter gets 99. Since basis is at most 36,
        // 99 is never below it, so those characters always give false. For example, 'f' gives 15,
        // which is a digit for basis 16 but not for basis 10.
        const int64_t ziffer = c >= '0' && c <= '9'   ? c - '0'
                               : c >= 'a' && c <= 'z' ? c - 'a' + 10
                               : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                                      : 99;
        return wahrheitswert(ziffer < basis);
    }
    // The ascii test limits the general letter and digit tests to ASCII.
    case Methode::IsAsciiAlphanumeric: return wahrheitswert(ascii && (istBuchstabe(c) || istZiffer(c)));
    case Methode::IsAsciiWhitespace:
        return wahrheitswert(c == ' ' || c == '\t' || c == '\n' || c == '\x0C' || c == '\r');
    case Methode::IsAsciiHexdigit:
        return wahrheitswert((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));

    case Methode::IsAlphabetic: return wahrheitswert(istBuchstabe(c));
    case Methode::IsNumeric: return wahrheitswert(istZiffer(c));
    case Methode::IsAlphanumeric: return wahrheitswert(istBuchstabe(c) || istZiffer(c));
    case Methode::IsAsciiDigit: return wahrheitswert(c >= '0' && c <= '9');
    case Methode::IsWhitespace: return wahrheitswert(istLeerraum(c));
    case Methode::IsUppercase: return wahrheitswert(istGross(c));
    case Methode::IsLowercase: return wahrheitswert(istKlein(c));
    case Methode::IsAsciiAlphabetic: return wahrheitswert(ascii && istBuchstabe(c));
    case Methode::IsAsciiUppercase: return wahrheitswert(c >= 'A' && c <= 'Z');
    case Methode::IsAsciiLowercase: return wahrheitswert(c >= 'a' && c <= 'z');
    case Methode::IsAsciiPunctuation:
        // These four ranges are the ASCII punctuation characters that lie between the digits, the
        // uppercase letters, the lowercase letters and the end of ASCII.
        return wahrheitswert((c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
                             (c >= '{' && c <= '~'));
    case Methode::IsAscii: return wahrheitswert(ascii);
    // Characters that are not lowercase ASCII letters come back unchanged.
    case Methode::ToAsciiUppercase: return zeichenAus(c >= 'a' && c <= 'z' ? c - 32 : c);
    case Methode::ToAsciiLowercase: return zeichenAus(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // The number of bytes in the char's UTF-8 text.
    case Methode::LenUtf8: return ganzzahl(int64_t(w.text().size()));
    default: break;
    }
    fehlerAn(k, "error[E0599]: die Methode `" + k.text + "` gibt es an `char` nicht");
}
