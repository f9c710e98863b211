// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The type checker's inner workings: one pass of inference per function
// that gives every node a type (with inference variables bound by
// unification as uses constrain them) and raises the first error rustc
// would raise. Its rules are split by construct over the files of this
// folder; typpruefung.h is the interface to the rest of the interpreter.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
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

    // -- `#[derive(..)]` (ableitungen.cpp) --
    // Each derived trait needs every field to have it (E0277, E0369 for
    // PartialEq); Copy needs Clone too (E0277) and Copy fields (E0204).
    void ableitungenPruefen(const Struktur& s);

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

    // -- `const` items (konstantenwerte.cpp) --
    // Each constant's value must have its written type.
    void konstantenTypenPruefen();
    // The integer value of a constant, computed from its initializer
    // (literals, other constants, arithmetic); false when it has none.
    bool konstantenwert(const std::string& name, int64_t& wert);
    // Whether the value `k` of constant `name` names it again (E0391).
    bool kreisVon(const std::string& name, const Knoten& k, std::set<std::string>& besucht);
    // The value of an integer constant expression computed in type `art`
    // (Keine: exactly); `grund` says why there is none ("" when it is not
    // constant, else the overflow or the division by zero).
    bool ganzzahlwert(const Knoten& k, int64_t& wert, int tiefe, Zahlart art, std::string& grund);

    // -- arrays and slices (arrays.cpp) --
    TypId arrayliteral(const Knoten& k, TypId erwartet);
    // The length of `[x; n]` or `[T; n]`: a literal or a constant (E0435
    // for a variable); -1 after a reported error.
    int64_t arraylaenge(const Knoten& n);
    // `v[a..b]` and its open forms on a Vec, array or slice: the slice `[T]`,
    // which stands only where `ohneVerweisErlaubt` (see teilErlaubt_).
    TypId teilstueck(const Knoten& k, TypId element, bool ohneVerweisErlaubt);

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
    TypId methode(const Knoten& k);
    // A call of a method of the program's `impl` blocks on a value of type
    // `basis` (eigene_methoden.cpp); false when the type has no function of
    // that name, so that the built-in methods are looked at.
    bool eigeneMethode(const Knoten& k, TypId basis, TypId& ergebnis);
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
    // The integer constants computed so far, by name and type (see ganzzahlwert).
    struct Konstantenwert {
        bool gueltig = false;
        int64_t wert = 0;
        std::string grund;
    };
    std::map<std::pair<std::string, Zahlart>, Konstantenwert> konstantenwerte_;
    // The one node that may be a slice `v[a..b]` without a reference: the
    // operand of `&`, a method's receiver, the base of an index.
    const Knoten* teilErlaubt_ = nullptr;
};
