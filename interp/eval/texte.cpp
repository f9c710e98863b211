// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// String slices `s[a..b]`, `s[a..=b]`, `s[a..]`, `s[..b]`, `s[..]`: byte
// offsets that must lie on character boundaries, with Rust's panics.
#include <cstdio>

#include "eval/deuter.h"
#include "eval/diagnose.h"
#include "front/utf8.h"

namespace {

bool istGrenze(const std::string& s, uint64_t i) {
    return i == 0 || i >= s.size() || (static_cast<unsigned char>(s[size_t(i)]) & 0xC0) != 0x80;
}

// The text as the panic names it: at most 256 bytes, cut at a character.
std::string gezeigt(const std::string& s) {
    if (s.size() <= 256) return "`" + s + "`";
    size_t n = 256;
    while (!istGrenze(s, n)) --n;
    return "`" + s.substr(0, n) + "`[...]";
}

// `index` lies inside a character: which one, as Rust names it.
std::string mitten(const std::string& s, uint64_t index) {
    size_t anfang = size_t(index);
    while (!istGrenze(s, anfang)) --anfang;
    size_t i = anfang;
    utf8::lesen(s, i);
    std::string zeichen = s.substr(anfang, i - anfang);
    return "it is inside '" + zeichen + "' (bytes " + std::to_string(anfang) + ".." + std::to_string(i) + ") of " +
           gezeigt(s);
}

}  // namespace

Wert Deuter::textAusschnitt(Schritt& k, const Wert& t) {
    Schritt& bereich = *k.kind[1];
    uint64_t grenze[2] = {0, 0};
    if (!grenzwerte(bereich, k, grenze)) return Wert();
    const std::string& s = t.text();
    const uint64_t n = s.size();
    uint64_t anfang = grenze[0];
    uint64_t ende = bereich.ohneEnde ? n : grenze[1];
    // An inclusive end past the text is named as written; inside it, as
    // the exclusive end it stands for.
    if (bereich.einschliesslich && !bereich.ohneEnde) {
        if (ende >= n) fehlerAn(k, "panicked: end byte index " + std::to_string(ende) + " is out of bounds of " + gezeigt(s));
        ++ende;
    }
    if (anfang > n) fehlerAn(k, "panicked: start byte index " + std::to_string(anfang) + " is out of bounds of " + gezeigt(s));
    if (ende > n) fehlerAn(k, "panicked: end byte index " + std::to_string(ende) + " is out of bounds of " + gezeigt(s));
    if (anfang > ende)
        fehlerAn(k, "panicked: begin > end (" + std::to_string(anfang) + " > " + std::to_string(ende) +
                        ") when slicing " + gezeigt(s));
    if (!istGrenze(s, anfang))
        fehlerAn(k, "panicked: start byte index " + std::to_string(anfang) + " is not a char boundary; " + mitten(s, anfang));
    if (!istGrenze(s, ende))
        fehlerAn(k, "panicked: end byte index " + std::to_string(ende) + " is not a char boundary; " + mitten(s, ende));
    Wert teil = text(s.substr(size_t(anfang), size_t(ende - anfang)));
    teil.ausLiteral = true;  // a `&str` into the string
    return teil;
}
