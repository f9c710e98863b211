// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One function as the ownership checks see it: a control-flow graph of basic
// blocks, each a list of events (a place is read, moved, written or borrowed;
// a variable takes the loans of other variables; a variable's scope ends).
// Built from the syntax tree by ablaufBauen; the checks only read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "front/knoten.h"

struct Typen;

namespace pruefung {

// One step from a variable to the place it names: `.feld`, `[i]` (every
// index stands for the whole vector, as the borrow checker sees it) or `*`.
struct Pfadschritt {
    enum class Art : uint8_t { Feld, Index, Deref } art;
    std::string feld;              // Feld
    bool veraenderlich = false;    // Deref: through `&mut`
    bool imArray = false;          // Index: into an array, part of its owner as a field is (no `IndexMut`)
};

// A place: a variable and the steps from it.
struct Ort {
    int variable = -1;
    std::vector<Pfadschritt> pfad;

    bool hatDeref() const {
        for (const auto& s : pfad)
            if (s.art == Pfadschritt::Art::Deref) return true;
        return false;
    }
};

// Whether `a` is `b` or one of the places inside it.
bool liegtIn(const Ort& a, const Ort& b);
// Whether the two places share memory: one lies in the other.
inline bool ueberlappen(const Ort& a, const Ort& b) { return liegtIn(a, b) || liegtIn(b, a); }

enum class Zugriffsart : uint8_t {
    Lesen,          // a copy is taken or the value inspected
    Bewegen,        // the value is moved out
    Schreiben,      // `ort = wert`
    Aendern,        // `ort += wert`: read, then written
    Gemeinsam,      // `&ort`, also the implicit one of a reading method or println!
    Veraenderlich,  // `&mut ort`, also a changing method's receiver
    Anlegen,        // `let`, a parameter, a loop variable: the place gets its first value
};

struct Ereignis {
    enum class Art : uint8_t {
        Zugriff,     // ort, zugriff; leihe >= 0: the loan it creates, held by `ziel`
        Binden,      // ziel takes the loans of quellen (replacing or, hinzu, adding)
        Nutzen,      // the values of quellen are used here
        Ende,        // the scope of ziel ends
        Rueckgabe,   // the function returns a value carrying the loans of quellen
    } art;
    Zugriffsart zugriff = Zugriffsart::Lesen;
    Ort ort;
    int leihe = -1;
    int ziel = -1;
    bool hinzu = false;
    std::vector<int> quellen;
    // What a method call does to its receiver, for messages: `push`.
    std::string methode;
    // The `&mut` of a vector that writing one of its elements takes.
    bool fuerElement = false;
    int32_t zeile = 0;
    int32_t spalte = 0;
    // Position in the order of the source: a move whose number is not below
    // that of a later use reached it through a loop's back edge.
    int nummer = 0;
};

struct Variable {
    std::string name;
    bool mut = false;
    // A temporary used exactly once (it has no name in the program): its
    // loans end with that use.
    bool einmalig = false;
    std::string typ;         // as checked; "" unknown
};

struct Leihe {
    Ort ort;
    bool veraenderlich = false;
    int32_t zeile = 0;
    int32_t spalte = 0;
};

struct Grundblock {
    std::vector<Ereignis> ereignisse;
    std::vector<int> nachfolger;
};

struct Ablauf {
    const Funktion* funktion = nullptr;
    std::vector<Variable> variablen;
    std::vector<Leihe> leihen;
    std::vector<Grundblock> bloecke;  // block 0 is the entry
};

// Lowers one function; `programm` supplies the signatures of the callees and
// the field types of the structs, `typen` the checked types.
Ablauf ablaufBauen(const Programm& programm, const Funktion& funktion, const Typen& typen);

// How a place is named in messages: `v`, `p.name`, `*r`; an index step names
// the whole vector.
std::string ortText(const Ablauf& ablauf, const Ort& ort);

}  // namespace pruefung
