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
    // An enum's parts are those of all its variants.
    void ableitungenPruefen(const Struktur& s);
    void ableitungenPruefen(const Aufzaehlung& a);
    struct Ableitungsteil {
        std::string beschreibung;  // "das Feld `x`"
        const Typausdruck* typ;
    };
    void ableitungenPruefen(const std::string& name, int32_t zeile, int32_t spalte,
                            const std::vector<std::string>& ableitungen, const std::vector<Ableitungsteil>& teile);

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
    // The value of a `let`, against its written type when there is one.
    TypId letWert(const Knoten& init, const Typausdruck* angabe);
    TypId wennAusdruck(const Knoten& k, TypId erwartet);
    // Types the `else` branch and joins it with the `then` branch's type
    // `dann` (E0308); `was` names the construct for the message.
    TypId zweigeVereinen(TypId dann, const Knoten& sonstZweig, TypId erwartet, const char* was);
    // Branches of different types that both coerce to the type the context
    // wants (`&String` and `&str` where `&str` is wanted): `bisher` becomes
    // that type.
    bool zumErwarteten(TypId erwartet, TypId& bisher, TypId neu);
    TypId matchAusdruck(const Knoten& k, TypId erwartet);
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

    // -- enums, Option, Result and tuples as values (varianten.cpp) --
    // What a path names when it names a variant: of an enum of the program,
    // or `Some`/`None`/`Ok`/`Err` (aufzaehlung null, eingebaut their type).
    struct Variantenfund {
        const Aufzaehlung* aufzaehlung = nullptr;
        const Variante* variante = nullptr;
        Typart eingebaut = Typart::Fehler;
        std::string name;
        bool mitTeil = false;  // Some, Ok, Err: one part
    };
    bool varianteFinden(const std::string& pfad, Variantenfund& f) const;
    // E0599 when `pfad` is `Enum::X` and the enum has no variant X.
    void varianteVerlangen(const std::string& pfad, const Knoten& wo) const;
    // The variant's type; `teile` gets the types of its parts (tuple
    // variants) in order, `felder` of its fields (struct variants).
    TypId variantenTyp(const Variantenfund& f, TypId erwartet, std::vector<TypId>& teile,
                       std::vector<std::pair<std::string, TypId>>& felder);
    // `Some(x)`, `Form::Kreis(r)` (an Aufruf), `None`, `Farbe::Rot` (a
    // Name): false when the path names no variant.
    bool variantenWert(const Knoten& k, TypId erwartet, TypId& typ);
    // `Meter(2.0)` of `struct Meter(f64);`: false when the path names none.
    bool tupelstruktur(const Knoten& k, TypId& typ);
    const Struktur* tupelstrukturFinden(const std::string& name) const;
    bool variantenLiteral(const Knoten& k, TypId& typ);
    TypId tupel(const Knoten& k, TypId erwartet);
    // `t.0`: the element's type, or -1 when `basis` is no tuple.
    TypId tupelfeld(const Knoten& k, TypId basis);

    // -- patterns, `if let`, `while let`, `let` with a pattern, `?` (muster.cpp) --
    // Types pattern `m` against a value of type `typ` and binds its names;
    // `verweis` is the binding mode so far (0 by value, 1 `ref`, 2 `ref mut`).
    void musterPruefen(const Knoten& m, TypId typ, int verweis = 0);
    // `Punkt { x, y: 0, .. }`: each part against its field (E0026, E0027).
    void strukturmusterPruefen(const Knoten& m, TypId typ, int verweis);
    void felderPruefen(const Knoten& m, const std::vector<std::pair<std::string, TypId>>& felder, int verweis,
                       const char* was);
    TypId wennLass(const Knoten& k, TypId erwartet);
    TypId solangeLass(const Knoten& k);
    void lassMuster(const Knoten& k);
    TypId fragezeichen(const Knoten& k, TypId erwartet);
    // Gives the error type of every `parse` whose target is known by now.
    void parsefehlerKlaeren();
    // The names a pattern binds, for the resolver; checks its paths.
    void musterNamen(const Knoten& m, std::vector<const std::string*>& sicht);

    // -- exhaustiveness (erschoepfend.cpp) --
    // Notes a check, made once every function is typed (as rustc checks
    // patterns after its type check): E0004 at `wo` when the patterns
    // leave a value of `typ` unmatched (arms with a guard do not count);
    // E0005 for a `let` (`fuerLet`).
    void erschoepfendPruefen(const std::vector<const Knoten*>& muster, TypId typ, const Knoten& wo, bool fuerLet) {
        erschoepfungen_.push_back(Erschoepfung{muster, typ, &wo, fuerLet});
    }
    void erschoepfungenPruefen();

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
        TypId fehler;  // ParseIntError or ParseFloatError once the target is known
    };
    // A `-x` whose operand must turn out signed.
    struct Negation {
        const Knoten* knoten;
        TypId typ;
    };

    struct Erschoepfung {
        std::vector<const Knoten*> muster;
        TypId typ;
        const Knoten* wo;
        bool fuerLet;
    };
    std::vector<Erschoepfung> erschoepfungen_;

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
