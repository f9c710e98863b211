// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The type checker's inner workings: one pass of inference per function
// that gives every node a type (with inference variables bound by
// unification as uses constrain them) and raises the first error rustc
// would raise. Its rules are split by construct over the files of this
// folder; typpruefung.h is the interface to the rest of the interpreter.
#pragma once

#include <string>
#include <vector>

#include "check/typpruefung.h"

// Whether a call's path names one of the built-in functions.
bool istEingebauteFunktion(const std::string& pfad);
// Whether a call's path names `std::io::stdin` or `stdout` (also as
// `io::stdin` or, imported, `stdin`); `eingabe` tells which.
bool istStrompfad(const std::string& pfad, bool& eingabe);

class Pruefer {
public:
    Pruefer(const Programm& programm, Typen& typen);
    // All items, then every function in source order.
    void allesPruefen();

private:
    // -- name resolution, before any type (namen.cpp) --
    // Every name, function, struct and type a program uses must exist:
    // E0425, E0422, E0412, in source order, as rustc's resolver reports
    // them before its type check.
    void namenAufloesen(const std::vector<const Struktur*>& strukturen,
                        const std::vector<const Funktion*>& funktionen);
    void namenIn(const Knoten& k, std::vector<const std::string*>& sicht);

    // -- types as written (typangabe.cpp) --
    TypId typAus(const Typausdruck& t);

    // -- unification (vereinigen.cpp) --
    // The type a variable is bound to, followed to the end (shallow).
    TypId flach(TypId t);
    // The type with every bound variable inside replaced.
    TypId tief(TypId t);
    bool vereinigen(TypId a, TypId b);
    // Whether the variable `var` stands inside `t`.
    bool kommtVor(TypId var, TypId t);
    // A coercion site: a value of type `gefunden` stands where `erwartet`
    // is needed. Besides equal types it admits `!` for anything, `&mut T`
    // for `&T` and `&String` for `&str`, as rustc does; else E0308 at `wo`.
    void angleichen(TypId erwartet, TypId gefunden, const Knoten& wo);
    bool angleichbar(TypId erwartet, TypId gefunden);
    // The type for a message.
    std::string zeigen(TypId t);
    // Gives integer and float variables their default (i32, f64).
    TypId vorgabe(TypId t);
    // The type with the references in front taken off.
    TypId ohneVerweise(TypId t);
    bool istZahl(TypId t);  // flach: a number or a number variable
    bool istGanz(TypId t);
    bool istKomma(TypId t);

    // -- expressions (ausdruecke.cpp) --
    // Types `k` and records the type. `erwartet` (or -1) is what the context
    // wants, used only where rustc lets it steer inference (literals).
    TypId ausdruck(const Knoten& k, TypId erwartet = -1);
    TypId ausdruckArt(const Knoten& k, TypId erwartet);
    TypId name(const Knoten& k);
    // The type of a number type's constant (`i32::MAX`), or -1.
    TypId konstante(const std::string& pfad);
    TypId index(const Knoten& k);
    TypId feld(const Knoten& k);
    TypId aufloesung(const Knoten& k);
    TypId vecMakro(const Knoten& k);
    TypId strukturliteral(const Knoten& k);
    TypId bereich(const Knoten& k);

    // -- strings (texte.cpp) --
    // `s[a..b]` and its open forms on a String or str: the `str` it views.
    TypId textAusschnitt(const Knoten& k);
    // What a text is searched for (`contains`, `split`, ...): a `&str`, a
    // `&String` or a `char` (E0277 otherwise).
    void suchmusterPruefen(const Knoten& argument, TypId typ);
    // The type `collect` builds from items of type `element`: given by
    // `::<T>` or by the context, a `String` or a `Vec` (E0277, E0282).
    TypId sammlung(const Knoten& k, TypId element, TypId erwartet);
    // `write!`/`writeln!`: the target is a `String` (with `use std::fmt::Write`)
    // or standard output (with `use std::io::Write`); E0599 otherwise.
    TypId schreibziel(const Knoten& k);

    // -- operators and casts (operatoren.cpp) --
    TypId zweistellig(const Knoten& k, Operator op, const Knoten& links, const Knoten& rechts, bool zuweisend);
    TypId einstellig(const Knoten& k, TypId erwartet);
    TypId umwandlung(const Knoten& k);

    // -- calls and methods (aufrufe.cpp) --
    // Whether a `use` of the program brings `pfad` into scope, by itself or
    // by a glob over its module.
    bool importiert(const std::string& pfad) const;
    TypId aufruf(const Knoten& k);
    TypId eingebauterAufruf(const Knoten& k, bool& gefunden);
    // `erwartet` (or -1): the type the context wants, which `collect` builds.
    TypId methode(const Knoten& k, TypId erwartet = -1);
    // An operator needs its operand's type now: a `parse` target still open
    // there is E0284, as rustc reports it.
    void parsezielVerlangen(TypId t);
    void argumentePruefen(const Knoten& k, const std::vector<TypId>& parameter, size_t erstes, bool methode);

    // -- blocks, statements and control flow (bloecke.cpp) --
    TypId block(const Knoten& k, TypId erwartet);
    // Types one statement; true when it never finishes (its type is `!`).
    // `wert` brings what the block wants of its tail (or -1) and takes the
    // statement's value.
    bool anweisung(const Knoten& k, bool letzte, TypId& wert);
    TypId wennAusdruck(const Knoten& k, TypId erwartet);
    TypId matchAusdruck(const Knoten& k, TypId erwartet);
    void musterPruefen(const Knoten& muster, TypId typ);
    TypId schleife(const Knoten& k);
    TypId rueckkehr(const Knoten& k);
    void funktionPruefen(const Funktion& f);
    // The node an error about `k`'s value points at: the tail expression
    // of a block or branch, as rustc's span does.
    const Knoten& wertstelle(const Knoten& k);

    // -- macros (makros.cpp) --
    TypId makro(const Knoten& k);
    // Types a macro's format arguments and checks them against its template.
    void formatargumente(const Knoten& k);

    // -- the end of a function (abschluss.cpp) --
    void funktionAbschliessen();

    // Scopes: the visible bindings, innermost last.
    struct Bindung {
        const std::string* name;
        TypId typ;
    };
    void binden(const std::string& name, TypId typ) { sicht_.push_back(Bindung{&name, typ}); }
    const Bindung* suchen(const std::string& name) const;

    // A `sum()` whose result type is settled at the end of the function.
    struct Summe {
        const Knoten* knoten;
        TypId ergebnis;
        TypId element;
    };
    // A `parse` whose target type must be known by the end of the function.
    struct Parseziel {
        const Knoten* knoten;
        TypId ziel;
    };
    // A `-x` whose operand must turn out signed.
    struct Negation {
        const Knoten* knoten;
        TypId typ;
    };

    const Programm& programm_;
    Typen& typen_;
    Typtabelle& tabelle_;
    std::vector<TypId> bindung_;  // per TypId: the bound type, or -1
    bool unendlich_ = false;      // a unification failed on an infinite type
    std::vector<Bindung> sicht_;
    std::vector<const Knoten*> funktionsknoten_;  // typed in this function
    std::vector<Summe> summen_;
    std::vector<Negation> negationen_;
    std::vector<Parseziel> parseziele_;
    TypId rueckgabetyp_ = -1;
    // Per enclosing loop: whether a `break` leaves it.
    std::vector<bool> schleifen_;
};
