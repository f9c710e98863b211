// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Calls: the program's functions (E0061), the built-ins `String::from`,
// `String::new`, `Vec::new`, `Vec::with_capacity`, `std::mem::swap`, and the
// methods of the built-in types by their one table (E0599, E0689, E0282).
#include "check/merkmale.h"
#include "check/methodentabelle.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

std::string argumente(size_t n) { return std::to_string(n) + (n == 1 ? " Argument" : " Argumente"); }

}  // namespace

// Checks a call's arguments against a list of parameter types. `erstes` skips leading children
// that are not arguments: methode passes 1 so the receiver at child 0 is left out, and functions
// pass 0. Each argument is typed with its parameter as the expected type, so an unsuffixed literal
// can take the parameter's number type before `angleichen` unifies the two.
void Pruefer::argumentePruefen(const Knoten& k, const std::vector<TypId>& parameter, size_t erstes, bool methode) {
    // For `v.push(x)` the children are [v, x] and `erstes` is 1, so n is 1.
    const size_t n = k.kinder.size() - erstes;
    if (n != parameter.size())
        typfehler::melden(k, "E0061",
                          std::string(methode ? "die Methode `" : "`") + k.text + "` nimmt " +
                              argumente(parameter.size()) + ", hier " + (n == 1 ? "steht " : "stehen ") +
                              std::to_string(n));
    // Only the first n arguments are typed here, each against the parameter at the same position.
    for (size_t i = 0; i < n; ++i) {
        const Knoten& a = *k.kinder[erstes + i];
        angleichen(parameter[i], ausdruck(a, parameter[i]), a);
    }
}

TypId Pruefer::aufruf(const Knoten& k) {
    // A local binding of the same name is found first, so calling a variable gives E0618 even if a
    // program function with that name also exists.
    if (const Bindung* b = suchen(k.text))
        typfehler::melden(k, "E0618",
                          "`" + k.text + "` ist keine Funktion, sondern ein Wert vom Typ `" + zeigen(b->typ) +
                              "` -- aufrufen lassen sich nur Funktionen");
    // Program functions are looked up before the built-ins, so a program function named `swap` is
    // taken instead of the short form of `std::mem::swap`.
    auto f = programm_.funktionen.find(k.text);
    if (f != programm_.funktionen.end()) {
        std::vector<TypId> parameter;
        // Parameter and return types are looked up in `typen_` by the address of the declaration's
        // `Parameter` and function, so these entries must already exist for every declared
        // function; `at` throws if one is missing.
        for (const Parameter& p : f->second.parameter) parameter.push_back(typen_.parameter.at(&p));
        argumentePruefen(k, parameter, 0, false);
        return typen_.rueckgabe.at(&f->second);
    }
    bool gefunden = false;
    // `gefunden` comes back false only when no built-in path matched.
    const TypId t = eingebauterAufruf(k, gefunden);
    // An unknown function was reported before the type check began.
    return gefunden ? t : tabelle_.fehler();
}

// Accepts either the exact path or a glob of its module: for "std::io::Write" the module form is
// "std::io::*", so `use std::io::*;` also counts.
bool Pruefer::importiert(const std::string& pfad) const {
    const std::string modul = pfad.substr(0, pfad.rfind("::") + 2) + "*";
    for (const std::string& i : programm_.importe)
        if (i == pfad || i == modul) return true;
    return false;
}

// Recognises the spellings of the standard input and output handles. `eingabe` is set from the
// last five characters, so "io::stdin" gives true and "std::io::stdout" false; every listed path
// is at least five characters long, so the compare stays in range.
bool istStrompfad(const std::string& t, bool& eingabe) {
    for (const char* pfad : {"std::io::stdin", "io::stdin", "stdin", "std::io::stdout", "io::stdout", "stdout"})
        if (t == pfad) {
            eingabe = t.compare(t.size() - 5, 5, "stdin") == 0;
            return true;
        }
    return false;
}

// Names the same function paths that eingebauterAufruf handles, apart from the stream paths of
// istStrompfad.
bool istEingebauteFunktion(const std::string& t) {
    for (const char* name : {"String::new", "String::from", "Vec::new", "Vec::with_capacity", "std::mem::swap",
                             "mem::swap", "swap", "char::from_u32", "std::char::from_u32"})
        if (t == name) return true;
    return false;
}

// Types a call to a built-in function by its path text. `gefunden` starts true and is reset only
// at the end when no branch matched, so every branch that returns early leaves it true.
TypId Pruefer::eingebauterAufruf(const Knoten& k, bool& gefunden) {
    const std::string& t = k.text;
    gefunden = true;
    if (t == "String::new") {
        argumentePruefen(k, {}, 0, false);
        return tabelle_.string();
    }
    if (t == "String::from") {
        // From<&str>, From<&String>, From<String>, From<char>.
        if (k.kinder.size() != 1) argumentePruefen(k, {tabelle_.str()}, 0, false);
        // The argument is typed with `&str` expected, and references are then peeled so `&String`
        // and `&&str` are judged by their base kind; the error kind is accepted so a fault already
        // reported is not reported twice.
        const TypId a = ausdruck(*k.kinder[0], tabelle_.str());
        const TypId basis = ohneVerweise(a);
        const Typart art = tabelle_[basis].art;
        if (art != Typart::Str && art != Typart::String && art != Typart::Char && art != Typart::Fehler)
            typfehler::melden(*k.kinder[0], "E0277",
                              "`String::from` macht einen `String` aus Text, nicht aus `" + zeigen(a) +
                                  "` -- für Zahlen gibt es `.to_string()`");
        return tabelle_.string();
    }
    if (t == "Vec::new" || t == "Vec::with_capacity") {
        // `Vec::new` takes no argument and `Vec::with_capacity` one `usize`.
        if (t == "Vec::new")
            argumentePruefen(k, {}, 0, false);
        else
            argumentePruefen(k, {tabelle_.usize()}, 0, false);
        // `Vec::<i32>::new()` names its element.
        const bool mitTyp = k.typangabe && k.typangabe->argumente.size() == 1;
        // Without a turbofish the element starts as a fresh variable, to be settled by later uses
        // such as `push`.
        return tabelle_.mitElement(Typart::Vec, mitTyp ? typAus(k.typangabe->argumente[0])
                                                       : tabelle_.neueVariable(Variablenart::Allgemein));
    }
    bool eingabe = false;
    if (istStrompfad(t, eingabe)) {
        argumentePruefen(k, {}, 0, false);
        Typ strom;
        // A stream type carries no arguments, only its kind, input or output.
        strom.art = eingabe ? Typart::Eingabestrom : Typart::Ausgabestrom;
        return tabelle_.holen(strom);
    }
    if (t == "std::mem::swap" || t == "mem::swap" || t == "swap") {
        // Both parameters share one fresh variable, so `swap(&mut a, &mut b)` forces a and b to
        // the same type; the `true` makes them `&mut`.
        const TypId v = tabelle_.verweis(tabelle_.neueVariable(Variablenart::Allgemein), true);
        argumentePruefen(k, {v, v}, 0, false);
        return tabelle_.einheit();
    }
    if (t == "char::from_u32" || t == "std::char::from_u32") {
        // `char::from_u32` takes a `u32` and yields `Option<char>`.
        argumentePruefen(k, {tabelle_.zahl(Zahlart::U32)}, 0, false);
        return tabelle_.mitElement(Typart::Option, tabelle_.charTyp());
    }
    // No built-in matched: the caller returns the error type without a further report.
    gefunden = false;
    return tabelle_.fehler();
}

namespace {

// Whether an entry's receiver kind takes the (dereferenced) type.
bool nimmt(Empfaenger e, const Typtabelle& tabelle, TypId t) {
    const Typ& x = tabelle[t];
    const bool ganz = x.art == Typart::Ganzzahl, komma = x.art == Typart::Kommazahl;
    switch (e) {
    // A Vec entry accepts every kind istReihe accepts; methode relies on this for arrays and
    // slices, which it then limits to non-changing entries.
    case Empfaenger::Vec: return istReihe(x.art);
    case Empfaenger::String: return x.art == Typart::String;
    case Empfaenger::Text: return x.art == Typart::String || x.art == Typart::Str;
    case Empfaenger::Ganzzahl: return ganz;
    // Signed receivers are floats and signed integers only: an `i32` is taken, a `u32` is not.
    case Empfaenger::Vorzeichen: return komma || (ganz && breiteVon(x.zahl).vorzeichen);
    case Empfaenger::Kommazahl: return komma;
    case Empfaenger::Zahl: return ganz || komma;
    case Empfaenger::Iterator: return x.art == Typart::Iterator || x.art == Typart::Bereich;
    // Klonbar and Anzeigbar entries ask the trait table instead of the kind, so they also match
    // structs that have the trait.
    case Empfaenger::Klonbar: return hatMerkmal(tabelle, t, Merkmal::Clone);
    case Empfaenger::Anzeigbar: return hatMerkmal(tabelle, t, Merkmal::Display);
    case Empfaenger::Ergebnis: return x.art == Typart::Option || x.art == Typart::Result;
    case Empfaenger::Option: return x.art == Typart::Option;
    case Empfaenger::Result: return x.art == Typart::Result;
    case Empfaenger::Zeichen: return x.art == Typart::Char;
    case Empfaenger::Eingabestrom: return x.art == Typart::Eingabestrom;
    case Empfaenger::Ausgabestrom: return x.art == Typart::Ausgabestrom;
    }
    return false;
}

}  // namespace

// Reports E0284 for every `parse` whose recorded target resolves to `t`, but only while `t` is
// still an unsolved general variable, i.e. nothing has fixed the target type.
void Pruefer::parsezielVerlangen(TypId t) {
    const TypId offen = flach(t);
    if (tabelle_[offen].art != Typart::Variable || tabelle_[offen].variable != Variablenart::Allgemein) return;
    for (const Parseziel& p : parseziele_)
        if (flach(p.ziel) == offen)
            typfehler::melden(*p.knoten, "E0284",
                              "`parse` weiß nicht, in welchen Typ -- schreibe ihn an das `let`, etwa `let n: i64 = ...`");
}

// Types a method call. Setting `teilErlaubt_` to the receiver lets a slice stand directly as
// receiver without `&`, as in `v[1..3].len()`.
TypId Pruefer::methode(const Knoten& k, TypId erwartet) {
    teilErlaubt_ = k.kinder[0].get();
    const TypId empfaenger = ausdruck(*k.kinder[0]);
    // References are peeled so `(&v).len()` finds the Vec entries.
    const TypId basis = tief(ohneVerweise(empfaenger));
    const Typ b = tabelle_[basis];
    size_t anzahl = 0;
    const Methodeneintrag* eintraege = methodenSuchen(k.text, anzahl);
    // On a receiver that is already an error the arguments are still typed, so their nodes get
    // types and their own faults, but no method error is added.
    if (b.art == Typart::Fehler) {
        for (size_t i = 1; i < k.kinder.size(); ++i) ausdruck(*k.kinder[i]);
        return tabelle_.fehler();
    }
    // An unsolved general variable is E0282. A number variable is E0689 when the name has table
    // entries and none of them is a Klonbar or Anzeigbar one.
    if (b.art == Typart::Variable) {
        if (b.variable == Variablenart::Allgemein)
            typfehler::melden(k, "E0282",
                              "der Typ ist hier noch nicht bekannt -- schreibe ihn beim `let` dazu, etwa "
                              "`let v: Vec<i32> = ...`");
        // A literal's number type is not settled: only methods that any
        // type has (`clone`, `to_string`) are found on it; for the other
        // known names rustc asks for the type, unknown ones it does not know.
        bool allgemein = false;
        for (size_t i = 0; i < anzahl; ++i)
            allgemein = allgemein || eintraege[i].empfaenger == Empfaenger::Klonbar ||
                        eintraege[i].empfaenger == Empfaenger::Anzeigbar;
        if (anzahl > 0 && !allgemein)
            typfehler::melden(k, "E0689",
                              "die Methode `" + k.text + "` braucht einen bestimmten Zahltyp, `" + zeigen(basis) +
                                  "` ist keiner -- schreibe den Typ dazu, etwa `let x: f64 = 2.0;`");
    }
    // A program's own method on the receiver type is tried before the built-in table; when
    // eigeneMethode finds one, its type is the call's result.
    TypId eigenes = -1;
    if (eigeneMethode(k, basis, eigenes)) return eigenes;
    const Methodeneintrag* e = nullptr;
    // Arrays and slices keep their length: of the Vec's changing methods
    // they have only those that leave it (`swap`, `sort`).
    const bool festeLaenge = b.art == Typart::Array || b.art == Typart::Slice;
    // The first fitting entry wins, so table order decides between entries of the same name. On an
    // array or slice, changing entries other than Swap and Sort are skipped, so `a.push(1)` on an
    // array finds no entry and gets E0599.
    for (size_t i = 0; i < anzahl && !e; ++i)
        if (nimmt(eintraege[i].empfaenger, tabelle_, basis) &&
            !(festeLaenge && eintraege[i].veraendernd && eintraege[i].code != Methode::Swap &&
              eintraege[i].code != Methode::Sort))
            e = &eintraege[i];
    if (!e) {
        // `clone` of a reference to something not Clone copies the reference.
        if (k.text == "clone" && tabelle_[flach(empfaenger)].art == Typart::Verweis) return flach(empfaenger);
        const bool klonen = k.text == "clone" && b.art == Typart::Struktur;
        typfehler::melden(k, "E0599",
                          "`" + zeigen(basis) + "` hat keine Methode `" + k.text + "`" +
                              (klonen ? " -- schreibe `#[derive(Clone)]` über die Struktur" : ""));
    }
    // The element is the first type argument, e.g. `i32` for `Vec<i32>`; kinds without arguments
    // give the error type.
    const TypId element = b.argumente.empty() ? tabelle_.fehler() : b.argumente[0];
    // Created on first need and then reused, so every Frei and ErgebnisMitFrei in one signature
    // share the same variable.
    TypId frei = -1;
    // Turns a signature code into a table type relative to this call's receiver and element. It
    // runs once per parameter and once for the result, so the codes that record something (Summe,
    // ErgebnisZiel) record it once per occurrence.
    auto typVon = [&](Sigtyp s) -> TypId {
        switch (s) {
        case Sigtyp::Selbst: return basis;
        case Sigtyp::Element: return element;
        case Sigtyp::ElementVerweis: return tabelle_.verweis(element, false);
        case Sigtyp::OptionElement: return tabelle_.mitElement(Typart::Option, element);
        case Sigtyp::IterElement: return tabelle_.mitElement(Typart::Iterator, element);
        case Sigtyp::IterVerweis: return tabelle_.mitElement(Typart::Iterator, tabelle_.verweis(element, false));
        // The result type is left open and kept in `summen_` with the call node and the element
        // type.
        case Sigtyp::Summe: {
            const TypId s = tabelle_.neueVariable(Variablenart::Allgemein);
            summen_.push_back(Summe{&k, s, element});
            return s;
        }
        case Sigtyp::Usize: return tabelle_.usize();
        case Sigtyp::U32: return tabelle_.zahl(Zahlart::U32);
        case Sigtyp::I32: return tabelle_.zahl(Zahlart::I32);
        case Sigtyp::Bool: return tabelle_.boolTyp();
        case Sigtyp::Char: return tabelle_.charTyp();
        case Sigtyp::Einheit: return tabelle_.einheit();
        case Sigtyp::StrVerweis: return tabelle_.str();
        case Sigtyp::String: return tabelle_.string();
        case Sigtyp::StringVerweisMut: return tabelle_.verweis(tabelle_.string(), true);
        case Sigtyp::ErgebnisUsize: return tabelle_.ergebnis(tabelle_.usize(), tabelle_.einfach(Typart::EinAusFehler));
        case Sigtyp::ErgebnisEinheit:
            return tabelle_.ergebnis(tabelle_.einheit(), tabelle_.einfach(Typart::EinAusFehler));
        case Sigtyp::IterZeilen:
            return tabelle_.mitElement(Typart::Iterator,
                                       tabelle_.ergebnis(tabelle_.string(), tabelle_.einfach(Typart::EinAusFehler)));
        case Sigtyp::VecElement: return tabelle_.mitElement(Typart::Vec, element);
        case Sigtyp::IterVerweisMut: return tabelle_.mitElement(Typart::Iterator, tabelle_.verweis(element, true));
        case Sigtyp::ErgebnisZiel: {
            // The target comes from a turbofish such as `parse::<i64>()`, or else is a fresh
            // variable; the error type is also open. Both are recorded in `parseziele_`, which
            // parsezielVerlangen checks.
            const TypId ziel = k.typangabe ? typAus(*k.typangabe) : tabelle_.neueVariable(Variablenart::Allgemein);
            const TypId fehler = tabelle_.neueVariable(Variablenart::Allgemein);
            parseziele_.push_back(Parseziel{&k, ziel, fehler});
            parsefehlerKlaeren();
            return tabelle_.ergebnis(ziel, fehler);
        }
        case Sigtyp::OptionElementVerweis: return tabelle_.mitElement(Typart::Option, tabelle_.verweis(element, false));
        case Sigtyp::OptionSelbst: return tabelle_.mitElement(Typart::Option, basis);
        case Sigtyp::OptionUsize: return tabelle_.mitElement(Typart::Option, tabelle_.usize());
        case Sigtyp::OptionU32: return tabelle_.mitElement(Typart::Option, tabelle_.zahl(Zahlart::U32));
        case Sigtyp::IterZeichen: return tabelle_.mitElement(Typart::Iterator, tabelle_.charTyp());
        case Sigtyp::IterBytes: return tabelle_.mitElement(Typart::Iterator, tabelle_.zahl(Zahlart::U8));
        case Sigtyp::IterTexte: return tabelle_.mitElement(Typart::Iterator, tabelle_.str());
        case Sigtyp::Muster: return tabelle_.neueVariable(Variablenart::Allgemein);
        case Sigtyp::Sammlung: return sammlung(k, element, erwartet);
        case Sigtyp::Frei:
        case Sigtyp::ErgebnisMitFrei:
            if (frei < 0) frei = tabelle_.neueVariable(Variablenart::Allgemein);
            return s == Sigtyp::Frei ? frei : tabelle_.ergebnis(element, frei);
        }
        return tabelle_.fehler();
    };
    // `flush` needs the Write trait imported, either by name or through a glob of its module.
    if (e->code == Methode::Flush && !importiert("std::io::Write") && !importiert("std::io::prelude::Write"))
        typfehler::melden(k, "E0599", "`flush` gibt es erst mit `use std::io::Write;` am Anfang der Datei");
    // `sort` needs `Ord` on the element; for floats the message adds that they can be NaN.
    if (e->code == Methode::Sort && !hatMerkmal(tabelle_, tief(element), Merkmal::Ord))
        typfehler::melden(k, "E0277",
                          "`" + zeigen(element) + "` hat keine Ordnung (`Ord`), `sort` geht darum nicht" +
                              (istKomma(element) ? " -- Kommazahlen können NaN sein" : ""));
    std::vector<TypId> parameter;
    for (size_t i = 0; i < e->anzahl; ++i) parameter.push_back(typVon(e->parameter[i]));
    // `erstes` is 1 so the receiver child is skipped.
    argumentePruefen(k, parameter, 1, true);
    for (size_t i = 0; i < e->anzahl; ++i)
        if (e->parameter[i] == Sigtyp::Muster) suchmusterPruefen(*k.kinder[1 + i], parameter[i]);
    // The result is built after the parameters, so a Frei variable created for a parameter is the
    // one reused here.
    return typVon(e->ergebnis);
}
