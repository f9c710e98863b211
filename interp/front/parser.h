// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Recursive-descent parser: tokens to the syntax tree and the item tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "front/knoten.h"
#include "front/lexer.h"
#include "front/token.h"

class Parser {
public:
    // Nesting deeper than this (brackets, blocks, prefix operators, operator
    // and postfix chains, types) is refused, so that neither the parser nor
    // anything that walks the tree recursively can exhaust the stack.
    static constexpr int hoechsteTiefe = 256;

    // Pulls tokens from `lexer` as it goes; the lexer must outlive the parser.
    explicit Parser(Lexer& lexer);

    // Parses the whole input into `programm`. A lexical error anywhere in the
    // input wins over a syntax error, as if the text had been lexed first.
    void programmLesen(Programm& programm);

    Funktion funktionLesen();
    // The rest of a `use` after `praefix` (which ends in `::` or is empty).
    void importLesen(const std::string& praefix, std::vector<std::string>& importe);
    Struktur strukturLesen();
    // `const NAME: T = wert;`, entered into `programm`.
    void konstanteLesen(Programm& programm, const Knoten* anweisung = nullptr);
    // An `impl` block: its functions enter `programm` by their paths.
    void implLesen(Programm& programm);
    // An outer attribute `#[..]`; the traits of a `derive` are kept for the
    // item that follows.
    void attributLesen();
    Typausdruck typLesen();
    // After a `&` of a type: its lifetime (`'a`) and `mut`, if written.
    void verweisKopfLesen(Typausdruck& typ);
    KnotenZeiger blockLesen();
    KnotenZeiger anweisungLesen();
    KnotenZeiger ifLesen();
    KnotenZeiger matchLesen();
    KnotenZeiger ausdruckLesen(bool ohneStruktur);
    // A pattern with its `|` alternatives (muster.cpp).
    KnotenZeiger musterLesen();
    // `enum Name { .. }` (aufzaehlung.cpp).
    Aufzaehlung aufzaehlungLesen();

private:
    // Restores the nesting depth when a parse function returns.
    class Tiefenmarke {
    public:
        explicit Tiefenmarke(Parser& p) : p_(p), stand_(p.tiefe_) {}
        ~Tiefenmarke() { p_.tiefe_ = stand_; }
        Tiefenmarke(const Tiefenmarke&) = delete;
        Tiefenmarke& operator=(const Tiefenmarke&) = delete;

    private:
        Parser& p_;
        int stand_;
    };
    // One more nesting level, refused beyond hoechsteTiefe.
    void tiefer();

    // Token operations.
    void weiter();
    bool istSymbol(const char* s) const;
    bool istWort(const char* s) const;
    bool nimm(const char* s);
    void erwarte(const char* s);
    std::string erwarteName();
    [[noreturn]] void fehlerHier(std::string meldung) const;
    // The current token's text for a message ("Dateiende" at the end).
    std::string tokenText() const;

    // Expression levels, loosest first; binaerLesen takes the operators
    // binding at least as tightly as `mindestens` (1: `||` ... 6: `*`).
    KnotenZeiger binaerLesen(bool ohneStruktur, int mindestens);
    KnotenZeiger umwandlungLesen(bool ohneStruktur);
    KnotenZeiger praefixLesen(bool ohneStruktur);
    KnotenZeiger postfixLesen(bool ohneStruktur);
    KnotenZeiger primaerLesen(bool ohneStruktur);
    KnotenZeiger nameLesen(bool ohneStruktur);
    // The formatting macros: print!, println!, eprint!, eprintln!, format!,
    // panic!, assert!, assert_eq!, assert_ne!, todo!, unimplemented!, unreachable!.
    KnotenZeiger makroLesen();
    // A template and its arguments up to (not including) the closing `)`,
    // appended to the macro node.
    void vorlageLesen(Knoten& makro, const std::string& makroname);
    // At `name = ...` inside a macro's arguments.
    bool istBenanntesArgument() const;
    KnotenZeiger vecMakroLesen();
    // `{ name: T, ... }` of a struct or a struct variant.
    std::vector<Feld> felderLesen();
    // `break`, `continue`, `return` with its value.
    KnotenZeiger sprungLesen();
    // At `=`, `+=`, ...: the assignment to `ziel` that begins here.
    bool istZuweisung() const;
    KnotenZeiger zuweisungLesen(KnotenZeiger ziel, int32_t zeile, int32_t spalte);
    // One alternative of a pattern.
    KnotenZeiger einzelmusterLesen();
    // `(a, b)` after its `(`: a tuple, or the one expression in brackets.
    KnotenZeiger tupelLesen(int32_t zeile, int32_t spalte);
    // `.0` and `.0.1` (lexed as a float) after the dot.
    KnotenZeiger tupelfeldLesen(KnotenZeiger basis, int32_t zeile, int32_t spalte);
    // `[a, b]` or `[x; n]`.
    KnotenZeiger arrayLesen();
    // The elements of `vec![..]` or `[..]` (`a, b,` or `x; n`) up to and
    // including the closing `zu`.
    void elementeLesen(Knoten& k, const char* zu);
    // What stands in `v[..]`: an index, or a range that may lack its start
    // (`..b`, `..`) or its end (`a..`).
    KnotenZeiger indexLesen();
    // At the `]` right after a range's `..`: true; E0586 after `..=`.
    bool offenerBereich(const Knoten& bereich) const;
    // Arguments after "(" up to and including ")".
    void argumenteLesen(Knoten& ziel);
    // `<'a, 'b>` after an item's name; empty when there is none.
    std::vector<std::string> lebensdauerparameterLesen();
    // A method's `self`, `&self`, `&mut self` or `mut self` as its first
    // parameter; false when the parameter list starts otherwise.
    bool empfaengerLesen(Funktion& f);
    // Whether the word after the current token is `self` (read from the source).
    bool naechstesWortIstSelf() const;
    // A path that begins with `Self` inside an `impl` names its type.
    std::string selbstErsetzen(std::string pfad) const;

    Lexer& lexer_;
    Token akt_;
    size_t vorigesEnde_ = 0;  // where the token before akt_ ends in the source
    int tiefe_ = 0;
    Programm* programm_ = nullptr;         // while programmLesen runs: where items go
    std::string selbsttyp_;                // inside an `impl`: its type
    std::vector<std::string> ableitungen_;  // from `#[derive(..)]`, for the next item
};
