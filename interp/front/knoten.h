// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax tree: one node class for every construct, plus the records for
// top-level functions and structs. Built once by the parser, never changed
// afterwards, walked directly by the evaluator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class Knotenart : int32_t {
    Ganzzahl = 0,
    Kommazahl = 1,
    Wahrheitswert = 2,
    // 3 is never created.
    Name = 4,
    Aufruf = 5,
    Methodenaufruf = 6,
    Index = 7,
    Feldzugriff = 8,
    Einstellig = 9,
    Zweistellig = 10,
    Ausleihe = 11,
    Aufloesung = 12,
    Block = 13,
    If = 14,
    Umwandlung = 15,
    VecMakro = 16,
    Bereich = 17,
    Match = 18,
    Strukturliteral = 19,
    Zeichenkette = 20,
    Let = 21,
    Zuweisung = 22,
    Ausdrucksanweisung = 23,
    While = 24,
    Loop = 25,
    For = 26,
    Break = 27,
    Continue = 28,
    Return = 29,
    Makro = 30,
};

struct Knoten;
using KnotenZeiger = std::shared_ptr<Knoten>;

struct Knoten {
    Knotenart art;
    int32_t zeile = 1;
    int32_t spalte = 1;
    int64_t zahl = 0;
    double kommazahl = 0.0;
    bool wahr = false;
    std::string text;
    std::string zusatz;
    bool mut = false;
    bool zeilenende = true;  // only meaningful on Makro: println! vs print!
    std::vector<KnotenZeiger> kinder;

    // Evaluator caches, filled once before `main` runs; the parser leaves
    // them at their defaults.
    int32_t platz = -1;      // Name, Let, For: slot in the call frame; Block: first slot inside
    int32_t platzEnde = -1;  // Block: one past the last slot declared inside
    int32_t kennzahl = 0;    // operator, method or built-in call code
    const void* verweisAuf = nullptr;  // interned name, called function or literal value
    bool rein = false;  // a read without side effects: name, literal, or `[..]` and `.feld` on such
    bool rechenrein = false;  // `+ - * / %` over pure reads and such, also free of side effects
    bool nurRueckkehr = false;  // Block: only `return` of a name or literal, and no declarations
    bool elementFeld = false;   // Feldzugriff: `v[i].feld` with v a variable, i a variable or integer literal
    Knoten* kind[3] = {};  // the first three children without the shared pointer's indirection
    const void* kernSchleife = nullptr;  // While, Loop, For: the compiled loop of the numeric fast path

    Knoten(Knotenart a, int32_t z, int32_t s) : art(a), zeile(z), spalte(s) {}
};

// The one factory: every other field starts at its default.
inline KnotenZeiger neuerKnoten(Knotenart art, int32_t zeile, int32_t spalte) {
    return std::make_shared<Knoten>(art, zeile, spalte);
}

inline void kindAnhaengen(Knoten& eltern, KnotenZeiger kind) {
    eltern.kinder.push_back(std::move(kind));
}

struct Parameter {
    std::string name;
    bool mut = false;
    bool istVerweis = false;                 // type text begins with "&"
    bool istVeraenderlicherVerweis = false;  // type text begins with "&mut "
    std::string typ;
};

struct Funktion {
    std::string name;
    std::vector<Parameter> parameter;
    std::string rueckgabetyp;
    KnotenZeiger rumpf;
    // Evaluator cache: the compiled form when the numeric fast path can run
    // this function, else null.
    const void* kernPlan = nullptr;
};

struct Struktur {
    std::string name;
    std::vector<std::string> felder;  // in declaration order
};

// The program's top-level items. A later definition with the same name
// replaces the earlier one.
struct Programm {
    std::map<std::string, Funktion> funktionen;
    std::map<std::string, Struktur> strukturen;
};
