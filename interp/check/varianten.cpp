// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Enum variants, `Some`/`None`/`Ok`/`Err` and tuples as values: which path
// names which variant (`Farbe::Rot`, `Rot` after `use Farbe::*;`), the
// types of `Form::Kreis(r)`, `Form::Rechteck { b, h }` and `(a, b)`, and
// the element types of `t.0` (E0609 for one that is not there).
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

// The part of a path before its last `::`; empty for a single name.
std::string vorPfad(const std::string& pfad) {
    // `rfind` takes the last separator, so `std::option::Option::Some` yields
    // `std::option::Option` and `Farbe::Rot` yields `Farbe`.
    const size_t p = pfad.rfind("::");
    return p == std::string::npos ? std::string() : pfad.substr(0, p);
}

// The last segment of a path, or the whole path when it has no `::`. `Farbe::Rot` gives `Rot`,
// `Rot` gives `Rot`, and the `+ 2` skips both colons.
std::string letzter(const std::string& pfad) {
    const size_t p = pfad.rfind("::");
    return p == std::string::npos ? pfad : pfad.substr(p + 2);
}

}  // namespace

// Looks for the four built-in variants first and then the program's enums, so a bare `Some` always
// means `Option::Some`, even with an imported enum variant of that name. `f` is reset and filled
// only on success; on false it is left as it was.
bool Pruefer::varianteFinden(const std::string& pfad, Variantenfund& f) const {
    const std::string typ = vorPfad(pfad), name = letzter(pfad);
    // `teil` says whether the variant carries a value: `None` has none, while `Some`, `Ok` and
    // `Err` carry one each.
    static const struct {
        const char* typ;
        const char* name;
        Typart art;
        bool teil;
    } kEingebaut[] = {{"Option", "Some", Typart::Option, true},
                      {"Option", "None", Typart::Option, false},
                      {"Result", "Ok", Typart::Result, true},
                      {"Result", "Err", Typart::Result, true}};
    // A built-in matches with no prefix, with its bare type name, or with its full `std::option::`
    // or `std::result::` path. So `Some`, `Option::Some` and `std::option::Option::Some` all
    // resolve without any `use`.
    for (const auto& e : kEingebaut)
        if (name == e.name && (typ.empty() || typ == e.typ || typ == std::string("std::option::") + e.typ ||
                               typ == std::string("std::result::") + e.typ)) {
            // Resetting clears pointers left from an earlier lookup. A built-in keeps
            // `aufzaehlung` null, which is how `variantenTyp` tells it apart from an enum variant.
            f = Variantenfund{};
            f.eingebaut = e.art;
            f.name = e.name;
            f.mitTeil = e.teil;
            return true;
        }
    // `f` keeps pointers into `programm_`'s enum and variant, not copies of them.
    auto variante = [&](const Aufzaehlung& a) {
        for (const Variante& v : a.varianten)
            if (v.name == name) {
                f = Variantenfund{};
                f.aufzaehlung = &a;
                f.variante = &v;
                f.name = v.name;
                return true;
            }
        return false;
    };
    // With a prefix, only its last segment names the enum, so `crate::Farbe::Rot` and `Farbe::Rot`
    // both look up `Farbe`. An unknown enum or variant then gives false without consulting
    // imports.
    if (!typ.empty()) {
        auto a = programm_.aufzaehlungen.find(letzter(typ));
        return a != programm_.aufzaehlungen.end() && variante(a->second);
    }
    // A bare variant name needs a `use` that brings it in.
    for (const auto& a : programm_.aufzaehlungen)
        if ((importiert(a.first + "::" + name) || importiert("self::" + a.first + "::" + name) ||
             importiert("crate::" + a.first + "::" + name)) &&
            variante(a.second))
            return true;
    // No imported enum has a variant of this name.
    return false;
}

// Reports E0599 only when the prefix names a known enum, the whole path is not a program function,
// and the enum lacks the variant. For example, `Farbe::Lila` gives "das Enum `Farbe` hat keine
// Variante `Lila`". A prefix that names no enum passes silently.
void Pruefer::varianteVerlangen(const std::string& pfad, const Knoten& wo) const {
    const std::string typ = vorPfad(pfad);
    // `Form::neu` may be an associated function of the enum's `impl`.
    if (typ.empty() || programm_.funktionen.count(pfad)) return;
    auto a = programm_.aufzaehlungen.find(letzter(typ));
    Variantenfund f;
    if (a != programm_.aufzaehlungen.end() && !varianteFinden(pfad, f))
        typfehler::melden(wo, "E0599",
                          "das Enum `" + a->first + "` hat keine Variante `" + letzter(pfad) + "`");
}

// Returns the variant's type and fills `teile` with its positional value types and `felder` with
// its named fields. For `Err(e)` with `erwartet` being `Result<i32, String>`, `teile` is
// `[String]` and the result is that same Result. A `None` with no context gives `Option` of a
// fresh open variable, and `teile` stays empty.
TypId Pruefer::variantenTyp(const Variantenfund& f, TypId erwartet, std::vector<TypId>& teile,
                            std::vector<std::pair<std::string, TypId>>& felder) {
    teile.clear();
    felder.clear();
    if (!f.aufzaehlung) {
        // The type arguments come from what the context wants, else stay open.
        TypId gewollt = erwartet >= 0 ? flach(erwartet) : -1;
        // An expectation of another kind, say `i32` for `Some(x)`, is dropped, so the variant
        // still builds an `Option` rather than borrowing arguments from an unrelated type.
        if (gewollt >= 0 && tabelle_[gewollt].art != f.eingebaut) gewollt = -1;
        std::vector<TypId> argumente;
        // `Option` has one type argument; `Result` has two, the `Ok` type and then the `Err` type.
        const size_t n = f.eingebaut == Typart::Option ? 1 : 2;
        for (size_t i = 0; i < n; ++i)
            argumente.push_back(gewollt >= 0 ? tabelle_[gewollt].argumente[i]
                                             : tabelle_.neueVariable(Variablenart::Allgemein));
        // `Err` carries the second argument, while `Some` and `Ok` carry the first.
        if (f.mitTeil) teile.push_back(argumente[f.name == "Err" ? 1 : 0]);
        return n == 1 ? tabelle_.mitElement(Typart::Option, argumente[0]) : tabelle_.ergebnis(argumente[0], argumente[1]);
    }
    // An enum variant's written types are converted anew on each call; the enum's own type is
    // built from its declaration alone.
    for (const Typausdruck& t : f.variante->typen) teile.push_back(typAus(t));
    for (const Feld& feld : f.variante->felder) felder.emplace_back(feld.name, typAus(feld.typ));
    Typ typ;
    typ.art = Typart::Aufzaehlung;
    typ.aufzaehlung = f.aufzaehlung;
    return tabelle_.holen(typ);
}

// Types a variant used as a value, either written alone (`Farbe::Rot`) or called (`Some(x)`), and
// records the variant on `k` in `typen_.varianten`. It returns false when the text names a
// variable in scope or no variant, and true otherwise, even after reporting an error.
bool Pruefer::variantenWert(const Knoten& k, TypId erwartet, TypId& typ) {
    Variantenfund f;
    // A local variable with the same text shadows the variant.
    if (suchen(k.text) || !varianteFinden(k.text, f)) return false;
    std::vector<TypId> teile;
    std::vector<std::pair<std::string, TypId>> felder;
    typ = variantenTyp(f, erwartet, teile, felder);
    typen_.varianten[&k] = Typen::Variantenbezug{f.name, f.variante};
    if (k.typangabe) {
        // `None::<i32>`: the type arguments written.
        const Typ& v = tabelle_[flach(typ)];
        // A copy, because `typAus` and `vereinigen` may grow the table and leave `v` dangling. An
        // enum variant takes no type arguments, so any turbofish on one is E0107; `Ok::<i32>` is
        // too, since `Result` needs 2.
        const std::vector<TypId> argumente = v.argumente;
        if (f.variante || k.typangabe->argumente.size() != argumente.size())
            typfehler::meldenAn(k.typangabe->zeile, k.typangabe->spalte, "E0107",
                                "`" + k.text + "` nimmt hier " + std::to_string(argumente.size()) + " Typargumente");
        for (size_t i = 0; i < argumente.size(); ++i) vereinigen(argumente[i], typAus(k.typangabe->argumente[i]));
    }
    // For built-ins, the tuple shape follows `mitTeil`: `Some`, `Ok` and `Err` are tuple-like, and
    // `None` is a unit variant.
    const bool struktur = f.variante && f.variante->form == Variante::Form::Struktur;
    const bool tupel = f.variante ? f.variante->form == Variante::Form::Tupel : f.mitTeil;
    // Written alone, a tuple or struct variant is E0533, but its type is still returned so
    // checking goes on.
    if (k.art == Knotenart::Name) {
        if (tupel || struktur)
            typfehler::melden(k, "E0533",
                              "`" + k.text + "` braucht seine Werte: `" + k.text + (struktur ? " { .. }`" : "(..)`"));
        return true;
    }
    // A unit or struct variant cannot be called (E0618); a struct variant gets a hint to use
    // braces.
    if (!tupel)
        typfehler::melden(k, "E0618",
                          "`" + k.text + "` ist eine Variante ohne Werte in Klammern und lässt sich nicht aufrufen" +
                              (struktur ? " -- sie nimmt `{ feld: wert }`" : ""));
    // For example, `Some(1, 2)` reports "`Some` nimmt 1 Wert, hier stehen 2".
    if (k.kinder.size() != teile.size())
        typfehler::melden(k, "E0061",
                          "`" + k.text + "` nimmt " + std::to_string(teile.size()) +
                              (teile.size() == 1 ? " Wert" : " Werte") + ", hier " +
                              (k.kinder.size() == 1 ? "steht " : "stehen ") + std::to_string(k.kinder.size()));
    // Each argument is checked with its part's type as the expected type, then coerced to it.
    for (size_t i = 0; i < teile.size(); ++i) angleichen(teile[i], ausdruck(*k.kinder[i], teile[i]), *k.kinder[i]);
    return true;
}

// Types `Form::Rechteck { b: .., h: .. }`. Built-ins have no named fields, so only enum variants
// are taken, and no expected type is used.
bool Pruefer::variantenLiteral(const Knoten& k, TypId& typ) {
    Variantenfund f;
    if (!varianteFinden(k.text, f) || !f.variante) return false;
    std::vector<TypId> teile;
    std::vector<std::pair<std::string, TypId>> felder;
    typ = variantenTyp(f, -1, teile, felder);
    typen_.varianten[&k] = Typen::Variantenbezug{f.name, f.variante};
    if (f.variante->form != Variante::Form::Struktur)
        typfehler::melden(k, "E0559", "die Variante `" + k.text + "` hat keine benannten Felder");
    // Marks, by declaration index, each field that has been given.
    std::vector<bool> gesetzt(felder.size(), false);
    for (const KnotenZeiger& wert : k.kinder) {
        size_t i = 0;
        while (i < felder.size() && felder[i].first != wert->zusatz) ++i;
        if (i == felder.size())
            typfehler::melden(*wert, "E0559", "die Variante `" + k.text + "` hat kein Feld `" + wert->zusatz + "`");
        // A second `b: ..` is E0062.
        if (gesetzt[i]) typfehler::melden(*wert, "E0062", "das Feld `" + wert->zusatz + "` steht zweimal da");
        gesetzt[i] = true;
        angleichen(felder[i].second, ausdruck(*wert, felder[i].second), *wert);
    }
    // Collects missing fields in declaration order. With fields `b` and `h` and only `b` given,
    // the message ends in "fehlt `h`"; with none given, "`b`, `h`".
    std::string fehlend;
    for (size_t i = 0; i < felder.size(); ++i)
        if (!gesetzt[i]) fehlend += (fehlend.empty() ? "`" : ", `") + felder[i].first + "`";
    if (!fehlend.empty())
        typfehler::melden(k, "E0063", "der Variante `" + k.text + "` fehlt " + fehlend + " -- jedes Feld wird gesetzt");
    return true;
}

// The elements take the expected tuple's element types only when it is a tuple of the same length.
// `(1, 2.0)` against `(i64, f64)` checks `1` as `i64`, but against a 3-tuple both elements get no
// expectation.
TypId Pruefer::tupel(const Knoten& k, TypId erwartet) {
    const TypId gewollt = erwartet >= 0 ? flach(erwartet) : -1;
    const bool passend = gewollt >= 0 && tabelle_[gewollt].art == Typart::Tupel &&
                         tabelle_[gewollt].argumente.size() == k.kinder.size();
    std::vector<TypId> elemente;
    for (size_t i = 0; i < k.kinder.size(); ++i)
        elemente.push_back(ausdruck(*k.kinder[i], passend ? tabelle_[gewollt].argumente[i] : -1));
    return tabelle_.tupel(std::move(elemente));
}

// Returns -1 when the base is not a tuple or the field is not all digits (`t.x`), meaning this is
// no tuple index.
TypId Pruefer::tupelfeld(const Knoten& k, TypId basis) {
    const Typ b = tabelle_[basis];
    const bool zahl = !k.text.empty() && k.text.find_first_not_of("0123456789") == std::string::npos;
    if (b.art != Typart::Tupel || !zahl) return -1;
    const size_t i = std::stoul(k.text);
    // `t.01` is rejected even though `stoul` would read it as index 1.
    if (k.text.size() > 1 && k.text[0] == '0')
        typfehler::melden(k, "E0609", "`" + zeigen(basis) + "` hat kein Feld `" + k.text + "`");
    // `(a, b).2` reports "das Tupel hat 2 Elemente, gezählt ab `.0`".
    if (i >= b.argumente.size())
        typfehler::melden(k, "E0609",
                          "`" + zeigen(basis) + "` hat kein Feld `" + k.text + "` -- das Tupel hat " +
                              std::to_string(b.argumente.size()) + " Elemente, gezählt ab `.0`");
    return b.argumente[i];
}

// Only structs declared in tuple form are found; any other name gives nullptr.
const Struktur* Pruefer::tupelstrukturFinden(const std::string& name) const {
    auto it = programm_.strukturen.find(name);
    return it != programm_.strukturen.end() && it->second.tupelform ? &it->second : nullptr;
}

// Types a call such as `Punkt(1, 2)`. A local variable of that name shadows it, and the null
// variant in the record marks a struct rather than an enum variant.
bool Pruefer::tupelstruktur(const Knoten& k, TypId& typ) {
    const Struktur* s = tupelstrukturFinden(k.text);
    if (!s || suchen(k.text)) return false;
    typen_.varianten[&k] = Typen::Variantenbezug{s->name, nullptr};
    std::vector<TypId> felder;
    for (const Feld& f : s->felder) felder.push_back(typAus(f.typ));
    argumentePruefen(k, felder, 0, false);
    Typ t;
    t.art = Typart::Struktur;
    t.struktur = s;
    typ = tabelle_.holen(t);
    return true;
}
