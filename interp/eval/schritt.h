// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form the evaluator runs: one Schritt per syntax node, made
// once before `main` starts. It carries what the node says (kind, position,
// texts) together with what resolving and compiling found out (frame slots,
// the callee, the literal's value, interned names, the operation chosen),
// so that the syntax tree stays as the parser made it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eval/methodencodes.h"
#include "eval/wert.h"
#include "eval/zahlenregeln.h"
#include "front/knoten.h"

class Deuter;
struct Schritt;

// A node's number computed straight from the values (zahlwege.cpp); false
// when the general rule of the node must decide.
using Zahlweg = bool (*)(Deuter&, Schritt&, zahlen::Zahl&);

// A struct literal's names, interned once.
struct Literalplan {
    const Struktur* struktur = nullptr;
    const std::string* name = nullptr;
    std::vector<const std::string*> felder;
    // Per field of the literal, its place in the declaration: a value keeps
    // its fields in declaration order, however the literal lists them.
    std::vector<int32_t> stellen;
};

// A function of the program, compiled.
struct Funktionsplan {
    const Funktion* quelle = nullptr;
    Schritt* rumpf = nullptr;
    int32_t plaetze = 0;  // slots of a call frame: parameters and every local
    size_t parameterzahl = 0;
    // Per parameter: see Schritt::inZelle; empty when no parameter needs a
    // cell, the common case.
    std::vector<uint8_t> parameterInZelle;
};

// What a call of a path that names no function of the program does.
enum class Aufrufart : uint8_t { Unbekannt, StringNeu, VecNeu, Tausch, Eigene, Standardeingabe, Standardausgabe, Variante, ZeichenAusZahl, Tupelstruktur };

struct Schritt {
    explicit Schritt(const Knoten& k)
        : art(k.art), op(k.op), makro(k.makro), wildcard(k.wildcard), ohneSemikolon(k.ohneSemikolon),
          einschliesslich(k.einschliesslich), ohneAnfang(k.ohneAnfang), ohneEnde(k.ohneEnde), mitAnzahl(k.mitAnzahl), mut(k.mut), zeilenende(k.zeilenende),
          zeichen(k.literaltyp == "char"), zeile(k.zeile), spalte(k.spalte), text(k.text), zusatz(k.zusatz),
          vorlage(k.vorlage.get()) {}
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;

    // What the syntax node says; see Knoten.
    const Knotenart art;
    const Operator op;
    const Makroart makro;
    const bool wildcard;
    const bool ohneSemikolon;
    const bool einschliesslich;
    const bool ohneAnfang;  // Bereich: `..b`, `..`
    const bool ohneEnde;    // Bereich: `a..`, `..`
    const bool mitAnzahl;
    const bool mut;
    const bool zeilenende;
    const bool zeichen;  // Zeichenkette: a char literal
    const int32_t zeile;
    const int32_t spalte;
    const std::string& text;
    const std::string& zusatz;
    const Vorlage* vorlage;  // Makro
    std::vector<Schritt*> kinder;
    Schritt* kind[3] = {};  // the first three of kinder

    // Resolved names.
    int32_t platz = -1;      // Name, Let, For: slot in the call frame; Block: first slot inside
    int32_t platzEnde = -1;  // Block: one past the last slot declared inside
    // Name, Let, For, match binding: the variable may be borrowed as a whole
    // (`&x`, `&mut x`, a method's `self`, the value a pattern looks at), so its slot holds a cell that a
    // reference can point to; any other variable is its slot.
    bool inZelle = false;
    const Funktionsplan* funktion = nullptr;     // Aufruf, Methodenaufruf of a function of the program
    Aufrufart aufrufart = Aufrufart::Unbekannt;  // Aufruf
    const std::string* feldname = nullptr;       // Feldzugriff: interned
    const Literalplan* strukturplan = nullptr;   // Strukturliteral

    // Prepared constants and chosen operations.
    // Ganzzahl, Kommazahl, Wahrheitswert: the value; Name: the value of a
    // number type's constant (`i32::MAX`), unit for a variable.
    Wert literal;
    Methode methode = Methode::Unbekannt;                     // Methodenaufruf
    Umwandlungsziel umwandlungsziel = Umwandlungsziel::Keins;  // Umwandlung
    // The number type a step computes in: arithmetic and `-` (their result),
    // compound assignment (its target), `as` (its target), a method on a
    // number (its receiver), `parse` (its target). Keine where the step
    // computes no number.
    Zahlart zahlart = Zahlart::Keine;
    uint8_t annotation = 0;  // Let: the classes of its type annotation (kKommaArtig ...)
    // A value that is formatted (a format argument, a side of
    // `assert_eq!`): the type of the integers it holds, also inside a Vec.
    Zahlart zahlenart = Zahlart::Keine;
    // Methodenaufruf `unwrap`/`expect`: the receiver is an Option, whose
    // None (a unit value here) panics.
    bool ausOption = false;
    bool rein = false;  // a read without side effects: name, literal, or `[..]`, `.feld`, `*` on such
    Zahlweg zahlweg = nullptr;  // set on nodes whose number can be computed without side effects
    zahlen::Zahl konstante;     // Ganzzahl, Kommazahl: the literal's number
    bool bindet = false;        // Name as a match pattern: binds the scrutinee to its slot
    bool amEnde = false;        // Return: the last statement of a function's body; it needs no jump
    bool blaetter = false;      // Zweistellig: both operands are leaves (Deuter::istBlatt)
    // VecMakro, `Vec::new`: how the Vec it makes lays out its elements;
    // Index, Aufloesung: how a Vec would hold a value of the node's type,
    // packed where the place may be a packed element.
    Ablage ablage = Ablage::Werte;
    // Methodenaufruf of a method of the program: how it takes its receiver,
    // and how many references the receiver's type has in front.
    Empfang empfang = Empfang::Keiner;
    uint8_t empfaengerVerweise = 0;
    // A read of a place, a let or a binding whose type is Copy but whose
    // value has contents (a struct with `derive(Copy)`, a tuple, an enum):
    // the value handed on is a copy of its own.
    bool kopieren = false;
    bool sammeltText = false;   // Methodenaufruf `collect`: builds a String, not a Vec

    // Run state: where `.feld` found its field last; struct values of one
    // kind mostly share the field order.
    int32_t feldHinweis = 0;

    // A variant's constructor (Aufruf, Name, Strukturliteral) or pattern
    // (Variantenmuster): the variant's interned name; a struct variant's
    // declaration gives its fields' order.
    const std::string* variante = nullptr;
    const Variante* variantendecl = nullptr;
    bool verweisBindung = false;  // Bindung: `ref x` / `ref mut x`
};

// A name that stands for a number type's constant, not a variable.
inline bool istKonstante(const Schritt& k) {
    return k.art == Knotenart::Name && k.literal.art != Wertart::Einheit;
}
