// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Format templates (`"{} ist {:>8.2}"`), read once while parsing into
// literal text and typed placeholders, with rustc's checks of the template.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Which trait a placeholder asks for: `{}`, `{:?}`, `{:x}`, ...
enum class Formatart : uint8_t { Anzeige, Debug, HexKlein, HexGross, Oktal, Binaer, ExpKlein, ExpGross };

enum class Ausrichtung : uint8_t { Ohne, Links, Mitte, Rechts };

// How one value is formatted; plain data, as the formatting core takes it.
struct Formatangabe {
    char32_t fuellzeichen = ' ';
    Ausrichtung ausrichtung = Ausrichtung::Ohne;
    bool plus = false;        // `+`
    bool alternativ = false;  // `#`: prefixes 0x/0b/0o, pretty Debug
    bool nullen = false;      // `0`: sign-aware zero padding
    char debugHex = 0;        // `x?` or `X?`: integers inside Debug in hexadecimal
    Formatart art = Formatart::Anzeige;
    int64_t breite = -1;       // -1: none
    int64_t genauigkeit = -1;  // -1: none
};

// One `{...}`. Argument numbers count the macro's format arguments:
// positional ones first, then named ones, then captured variables.
struct Platzhalter {
    size_t argument = 0;
    Formatangabe angabe;
    int32_t breiteAus = -1;        // `{:w$}`, `{:1$}`: the argument holding the width
    int32_t genauigkeitAus = -1;  // `{:.p$}`, `{:.*}`: the argument holding the precision
};

struct Vorlage {
    // texte[0], platzhalter[0], texte[1], ..., texte[n]: always one text
    // more than placeholders, each possibly empty.
    std::vector<std::string> texte;
    std::vector<Platzhalter> platzhalter;
    // How many children of the macro node stand before its format
    // arguments (the condition of `assert!`, the two sides of `assert_eq!`).
    size_t erstesKind = 0;
    // Children from this one on are the variables the template captures.
    size_t erstesErfasstes = 0;
};

// A variable a template names without a named argument (`{name}`).
struct Erfassung {
    std::string name;
    int32_t zeile;
    int32_t spalte;
};

// What reading a template needs from the macro call and gives back.
struct Vorlagenaufruf {
    int32_t zeile;   // where the template's text begins (after its quote)
    int32_t spalte;
    size_t positionelle = 0;              // number of positional arguments
    std::vector<std::string> benannte;    // names of the `name = value` arguments, in order
    std::vector<Erfassung> erfasst;       // out: captured variables, numbered after the named ones
    std::vector<bool> benutzt;            // out: per positional and named argument
};

// Reads the unescaped template text. Throws Fehler (with the position
// inside the template) for what rustc refuses: an unmatched brace, a malformed
// placeholder, a reference to an argument that does not exist.
Vorlage vorlageLesen(const std::string& text, Vorlagenaufruf& aufruf);
