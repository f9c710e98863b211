// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns and the constructs that take values apart with them: `match`
// arms, `if let`, `while let`, `let` with a pattern (and `else`), and `?`.
// A pattern that is no binding looks through the references of its value
// and binds what it finds inside by reference, as Rust's default binding
// modes do. Errors: E0308 (a pattern of another type), E0023, E0026, E0027,
// E0532 (the wrong form of variant), E0005 (a `let` that may not match),
// E0277 (`?` where the function cannot hand the failure on).
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

// True when the text has no `::` path separator: `Rot` gives true, `Farbe::Rot` gives false. Only
// such a bare name can become a new binding instead of naming a variant.
bool einfacherName(const std::string& s) { return s.find("::") == std::string::npos; }

// Builds the count with the singular or plural noun for the E0023 messages: 1 gives "1 Feld", 3
// gives "3 Felder".
std::string teileText(size_t n) { return std::to_string(n) + (n == 1 ? " Feld" : " Felder"); }

}  // namespace

// Checks pattern `m` against the value type `typ`, records the type each pattern node gets and
// binds the names the pattern introduces. `verweis` is the reference mode collected while looking
// through references: 0 means none was passed, 1 means at least one shared `&`, and 2 means only
// `&mut` ones.
void Pruefer::musterPruefen(const Knoten& m, TypId typ, int verweis) {
    // `_` binds nothing and records no type for its node.
    if (m.wildcard) return;
    // Each checked pattern node gets its type in `typen_.knoten` and is appended to
    // `funktionsknoten_`.
    auto merken = [&](TypId t) {
        typen_.knoten[&m] = t;
        funktionsknoten_.push_back(&m);
    };
    // For `a | b`, both sides are checked against the same type and under the same reference mode.
    if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative) {
        musterPruefen(*m.kinder[0], typ, verweis);
        musterPruefen(*m.kinder[1], typ, verweis);
        return;
    }
    Variantenfund fund;
    // A node counts as a binding if it is a `Bindung`. It also counts if it is a bare
    // variant-style name with no `{}`, no parentheses, no `..` and no `::` that is neither a known
    // variant nor a tuple struct. So `x` binds, while a known `None` does not.
    const bool binding = m.art == Knotenart::Bindung ||
                         (m.art == Knotenart::Variantenmuster && !m.mitFeldern && m.kinder.empty() && !m.mitRest &&
                          einfacherName(m.text) && !varianteFinden(m.text, fund) && !tupelstrukturFinden(m.text));
    if (binding) {
        // `Rot =>` without `Farbe::` binds a new name that hides the variant.
        const Typ& wert = tabelle_[ohneVerweise(typ)];
        // E0170 is reported only when the value's enum has a variant of exactly this name.
        if (wert.art == Typart::Aufzaehlung && m.art == Knotenart::Variantenmuster)
            for (const Variante& v : wert.aufzaehlung->varianten)
                if (v.name == m.text)
                    typfehler::melden(m, "E0170",
                                      "`" + m.text + "` ist hier ein neuer Name, der alles trifft, nicht die Variante -- "
                                      "schreibe `" + wert.aufzaehlung->name + "::" + m.text + "` oder `use " +
                                          wert.aufzaehlung->name + "::*;`");
        // A `ref`/`ref mut` binding takes a reference with its own mutability. Inside
        // looked-through references, the binding becomes `&T`, or `&mut T` when the mode is 2. At
        // mode 0 it takes `typ` itself.
        TypId t = typ;
        if (m.verweisBindung)
            t = tabelle_.verweis(typ, m.mut);
        else if (verweis)
            t = tabelle_.verweis(typ, verweis == 2);
        merken(t);
        binden(m.text, t);
        // A child pattern of the binding is checked against the same type and mode as the binding.
        if (!m.kinder.empty()) musterPruefen(*m.kinder[0], typ, verweis);
        return;
    }
    // `&pat` requires a reference. The inner pattern is checked against the referenced type with
    // the mode reset to 0, so names inside bind the values themselves.
    if (m.art == Knotenart::Ausleihe) {
        const TypId t = flach(typ);
        // A type already marked as an error ends the check quietly, so no follow-on error is
        // reported.
        if (tabelle_[t].art == Typart::Fehler) return;
        if (tabelle_[t].art != Typart::Verweis)
            typfehler::unpassend(m, zeigen(t), std::string(m.mut ? "&mut _" : "&_"),
                                 "das Muster `&` passt nur auf einen Verweis");
        merken(t);
        musterPruefen(*m.kinder[0], tabelle_[t].argumente[0], 0);
        return;
    }
    // Any other pattern looks through references: what it binds inside is
    // borrowed, `&mut` only while every reference passed was `&mut`.
    TypId t = flach(typ);
    // Traces: `&mut &mut T` gives mode 2. `&mut &T` gives 2 and then 1. `&&mut T` stays 1, because
    // once the mode is 1 it never returns to 2.
    while (tabelle_[t].art == Typart::Verweis) {
        verweis = tabelle_[t].veraenderlich && verweis != 1 ? 2 : 1;
        t = flach(tabelle_[t].argumente[0]);
    }
    // The node is recorded with the type found behind all references.
    merken(t);
    switch (m.art) {
    case Knotenart::Tupelmuster: {
        if (tabelle_[t].art == Typart::Fehler) return;
        // An unknown type meeting a tuple pattern is fixed to a tuple of fresh variables, one per
        // element. It is then flattened and recorded again, so the node holds the tuple type.
        if (tabelle_[t].art == Typart::Variable) {
            std::vector<TypId> elemente;
            for (size_t i = 0; i < m.kinder.size(); ++i) elemente.push_back(tabelle_.neueVariable(Variablenart::Allgemein));
            vereinigen(t, tabelle_.tupel(elemente));
            t = flach(t);
            merken(t);
        }
        const Typ tt = tabelle_[t];
        // `n` is 0 for the unit type, so `()` against `()` passes with no children. For example,
        // `(a, b)` against a 3-tuple reports 2 against 3 elements.
        const size_t n = tt.art == Typart::Tupel ? tt.argumente.size() : 0;
        if ((tt.art != Typart::Tupel && tt.art != Typart::Einheit) || n != m.kinder.size()) {
            std::string wie = tt.art == Typart::Tupel ? "ein Tupel mit " + std::to_string(n) + " Elementen"
                                                      : "`" + zeigen(t) + "`";
            typfehler::melden(m, "E0308",
                              "das Muster ist ein Tupel mit " + std::to_string(m.kinder.size()) +
                                  " Elementen, der Wert aber " + wie);
        }
        for (size_t i = 0; i < n; ++i) musterPruefen(*m.kinder[i], tt.argumente[i], verweis);
        return;
    }
    case Knotenart::Variantenmuster: {
        // The struct path is taken for a `{}` pattern or a tuple-struct name that is declared as a
        // struct and is not also found as a variant; a variant of the same name takes precedence.
        if ((m.mitFeldern || tupelstrukturFinden(m.text)) && !varianteFinden(m.text, fund) &&
            programm_.strukturen.count(m.text)) {
            strukturmusterPruefen(m, t, verweis);
            return;
        }
        if (!varianteFinden(m.text, fund)) {
            varianteVerlangen(m.text, m);
            typfehler::melden(m, "E0531", "`" + m.text + "` ist keine Variante, die hier bekannt ist");
        }
        std::vector<TypId> teile;
        std::vector<std::pair<std::string, TypId>> felder;
        // `variantenTyp` fills `teile` with the positional part types and `felder` with the named
        // field types. The pair of enum name and variant is stored so later stages know which
        // variant the pattern names.
        const TypId vt = variantenTyp(fund, t, teile, felder);
        typen_.varianten[&m] = Typen::Variantenbezug{fund.name, fund.variante};
        if (!vereinigen(t, vt))
            typfehler::unpassend(m, zeigen(t), zeigen(vt),
                                 "das Muster `" + m.text + "` gehört zu `" + zeigen(vt) + "`, der Wert ist `" +
                                     zeigen(t) + "`");
        // Without a declared `Variante`, `fund.mitTeil` alone decides whether the variant carries
        // a value; such a variant is never treated as having struct form.
        const bool tupelform = fund.variante ? fund.variante->form == Variante::Form::Tupel : fund.mitTeil;
        const bool strukturform = fund.variante && fund.variante->form == Variante::Form::Struktur;
        // A `{ .. }` pattern fits only a struct-form variant. A tuple-form variant gets E0769 with
        // a `(..)` hint, and a unit variant gets E0026. The fields are checked afterwards in both
        // cases.
        if (m.mitFeldern) {
            if (!strukturform)
                typfehler::melden(m, tupelform ? "E0769" : "E0026",
                                  "`" + m.text + "` hat keine benannten Felder -- schreibe `" + m.text +
                                      (tupelform ? "(..)`" : "`"));
            felderPruefen(m, felder, verweis, "die Variante");
            return;
        }
        // `mitKlammern` means parentheses were written, either with parts or as `(..)`. A struct
        // form with parentheses gives E0532, without them E0533. A tuple form without parentheses
        // gives E0532, and so does a unit variant with them.
        const bool mitKlammern = !m.kinder.empty() || m.mitRest;
        if (strukturform)
            typfehler::melden(m, mitKlammern ? "E0532" : "E0533",
                              "`" + m.text + "` hat benannte Felder -- das Muster ist `" + m.text + " { .. }`");
        if (tupelform && !mitKlammern)
            typfehler::melden(m, "E0532",
                              "`" + m.text + "` trägt einen Wert -- das Muster ist `" + m.text + "(..)`, etwa `" +
                                  m.text + "(x)`");
        if (!tupelform && mitKlammern)
            typfehler::melden(m, "E0532", "`" + m.text + "` trägt keinen Wert -- das Muster ist `" + m.text + "` ohne Klammern");
        // `..` switches off the count check. `Punkt(a)` against two parts reports "1 Feld" against
        // "2 Felder".
        if (!m.mitRest && m.kinder.size() != teile.size())
            typfehler::melden(m, "E0023",
                              "das Muster hat " + teileText(m.kinder.size()) + ", die Variante `" + m.text +
                                  "` aber " + teileText(teile.size()));
        // The loop is bounded by both sizes, so `V(a, ..)` against three parts checks only `a`
        // against the first part.
        for (size_t i = 0; i < m.kinder.size() && i < teile.size(); ++i) musterPruefen(*m.kinder[i], teile[i], verweis);
        return;
    }
    case Knotenart::Bereich: {
        // A range pattern is typed as an expression. The first type argument of its type is the
        // bound type, which must unify with the value type.
        const TypId b = ausdruck(m);
        const TypId grenze = tabelle_[flach(b)].argumente[0];
        if (!vereinigen(t, grenze)) typfehler::unpassend(m, zeigen(t), zeigen(grenze), "");
        return;
    }
    default: break;
    }
    // A literal; a string literal, itself `&str`, is matched against `str`.
    TypId ziel = t;
    // Character literals are left out, and the target is not changed for any other value type.
    if (m.art == Knotenart::Zeichenkette && m.literaltyp != "char" && tabelle_[ziel].art == Typart::Str)
        ziel = tabelle_.str();
    // The literal is typed with the target as its hint and then unified with it, so `1` against a
    // `u8` value becomes a `u8`.
    const TypId lt = ausdruck(m, ziel);
    if (!vereinigen(ziel, lt)) typfehler::unpassend(m, zeigen(ziel), zeigen(lt), "");
}

// Matches the field patterns of a `{}` pattern by name (`zusatz`) against `felder`. Each one is
// checked under the caller's reference mode. `was` ("die Variante" or "die Struktur") only shapes
// the messages.
void Pruefer::felderPruefen(const Knoten& m, const std::vector<std::pair<std::string, TypId>>& felder, int verweis,
                            const char* was) {
    std::vector<bool> genannt(felder.size(), false);
    for (const KnotenZeiger& teil : m.kinder) {
        size_t i = 0;
        while (i < felder.size() && felder[i].first != teil->zusatz) ++i;
        if (i == felder.size())
            typfehler::melden(*teil, "E0026", std::string(was) + " `" + m.text + "` hat kein Feld `" + teil->zusatz + "`");
        genannt[i] = true;
        musterPruefen(*teil, felder[i].second, verweis);
    }
    std::string fehlend;
    // The missing fields are listed in declaration order. For fields `x, y, z` and the pattern `{
    // x }`, this reports `` `y`, `z` `` as E0027; `{ x, .. }` reports nothing.
    for (size_t i = 0; i < felder.size(); ++i)
        if (!genannt[i]) fehlend += (fehlend.empty() ? "`" : ", `") + felder[i].first + "`";
    if (!fehlend.empty() && !m.mitRest)
        typfehler::melden(m, "E0027", "im Muster fehlt " + fehlend + " -- nenne jedes Feld oder schreibe `..` für den Rest");
}

// Builds the struct type from its declaration, unifies it with the value type and then checks
// either named fields or positional parts. A struct is treated as a variant with no `Variante` of
// its own.
void Pruefer::strukturmusterPruefen(const Knoten& m, TypId t, int verweis) {
    const Struktur& s = programm_.strukturen.at(m.text);
    Typ typ;
    typ.art = Typart::Struktur;
    typ.struktur = &s;
    const TypId st = tabelle_.holen(typ);
    if (!vereinigen(t, st))
        typfehler::unpassend(m, zeigen(t), s.name, "das Muster `" + s.name + " { .. }` passt nur auf diese Struktur");
    // A struct is matched as a variant of its own name.
    typen_.varianten[&m] = Typen::Variantenbezug{s.name, nullptr};
    std::vector<std::pair<std::string, TypId>> felder;
    // The field types come from the declaration through `typAus`, in declaration order, which is
    // also the positional order used below.
    for (const Feld& f : s.felder) felder.emplace_back(f.name, typAus(f.typ));
    if (m.mitFeldern) {
        felderPruefen(m, felder, verweis, "die Struktur");
        return;
    }
    // `Meter(m)`: the parts in order.
    if (!m.mitRest && m.kinder.size() != felder.size())
        typfehler::melden(m, "E0023",
                          "das Muster hat " + teileText(m.kinder.size()) + ", die Struktur `" + s.name + "` aber " +
                              teileText(felder.size()));
    // The bound works as for variants: with `..` only the leading parts are checked.
    for (size_t i = 0; i < m.kinder.size() && i < felder.size(); ++i) musterPruefen(*m.kinder[i], felder[i].second, verweis);
}

// Checks `if let` with the pattern at child 0, the value at 1, the then-branch at 2 and an
// optional else-branch at 3. The value is typed before the scope mark, so the pattern's names are
// visible only in the then-branch.
TypId Pruefer::wennLass(const Knoten& k, TypId erwartet) {
    const TypId wert = ausdruck(*k.kinder[1]);
    const size_t marke = sicht_.size();
    musterPruefen(*k.kinder[0], wert);
    const TypId dann = ausdruck(*k.kinder[2], erwartet);
    // The scope is cut back before the else-branch, so the else-branch cannot see the pattern's
    // names.
    sicht_.resize(marke);
    // Without `else`, the then-branch must be of unit type and the whole expression is `()`. With
    // `else`, both branches are joined by `zweigeVereinen`.
    if (k.kinder.size() < 4) {
        angleichen(tabelle_.einheit(), dann, *k.kinder[2]);
        return tabelle_.einheit();
    }
    return zweigeVereinen(dann, *k.kinder[3], erwartet, "if let");
}

// Checks `while let` with the same child layout as `if let`. The pattern's names are visible only
// in the body, and the result is always `()`.
TypId Pruefer::solangeLass(const Knoten& k) {
    const size_t marke = sicht_.size();
    const TypId wert = ausdruck(*k.kinder[1]);
    musterPruefen(*k.kinder[0], wert);
    // `schleifen_` holds an entry for this loop only while its body is checked.
    schleifen_.push_back(false);
    const Knoten& rumpf = *k.kinder[2];
    angleichen(tabelle_.einheit(), ausdruck(rumpf, tabelle_.einheit()), rumpf);
    schleifen_.pop_back();
    sicht_.resize(marke);
    return tabelle_.einheit();
}

// Checks `let P [: T] = init [else { .. }]`. The initializer is typed with the optional
// annotation.
void Pruefer::lassMuster(const Knoten& k) {
    const Knoten& init = *k.kinder[1];
    const TypId typ = letWert(init, k.typangabe.get());
    if (k.kinder.size() > 2) {
        // The else-branch is checked in its own scope with "never" expected, before the pattern
        // binds. It therefore cannot see the pattern's names, and unless its type is never, E0308
        // is reported.
        const Knoten& sonst = *k.kinder[2];
        const size_t marke = sicht_.size();
        const TypId s = ausdruck(sonst, tabelle_.nie());
        sicht_.resize(marke);
        if (tabelle_[flach(s)].art != Typart::Nie)
            typfehler::melden(sonst, "E0308",
                              "der `else`-Zweig von `let ... else` muss die Funktion verlassen (`return`, `break`, "
                              "`panic!`), hier endet er mit einem Wert");
    }
    musterPruefen(*k.kinder[0], typ);
    typen_.knoten[&k] = typ;
    funktionsknoten_.push_back(&k);
    // Exhaustiveness (E0005) is checked only without `else`. With `else`, a pattern that can fail
    // is allowed.
    if (k.kinder.size() <= 2) erschoepfendPruefen({k.kinder[0].get()}, typ, *k.kinder[0], true);
}

// For each recorded parse target whose error type is still open, an integer target fixes the error
// type to `ParseIntError` and a float target fixes it to `ParseFloatError`. A target that is still
// an open variable fixes nothing.
void Pruefer::parsefehlerKlaeren() {
    for (const Parseziel& p : parseziele_) {
        const TypId z = flach(p.ziel);
        if (tabelle_[flach(p.fehler)].art != Typart::Variable) continue;
        if (istGanz(z) && tabelle_[z].art != Typart::Variable)
            vereinigen(p.fehler, tabelle_.einfach(Typart::ParseIntError));
        else if (istKomma(z) && tabelle_[z].art != Typart::Variable)
            vereinigen(p.fehler, tabelle_.einfach(Typart::ParseFloatError));
    }
}

// Checks `expr?`. The operand must be an `Option` or a `Result`, and the result is its first type
// argument. For example, a `Result<i32, ParseIntError>` inside a function returning `Result<(),
// ParseIntError>` gives `i32`.
TypId Pruefer::fragezeichen(const Knoten& k, TypId erwartet) {
    const TypId t = flach(ausdruck(*k.kinder[0]));
    const Typ wert = tabelle_[t];
    if (wert.art == Typart::Fehler) return tabelle_.fehler();
    if (wert.art != Typart::Option && wert.art != Typart::Result)
        typfehler::melden(k, "E0277",
                          "`?` geht nur auf `Result` oder `Option`, hier steht `" + zeigen(t) + "`");
    // `erwartet` below 0 means no hint. A known hint fixes the inner type first, so in `let n: i32
    // = s.parse()?`, the parse target is `i32` before the error types are settled.
    if (erwartet >= 0 && tabelle_[flach(erwartet)].art != Typart::Variable) vereinigen(wert.argumente[0], erwartet);
    // This must run before the error types are compared, so that an open parse error type is
    // already `ParseIntError` or `ParseFloatError` at that point.
    parsefehlerKlaeren();
    const TypId r = flach(rueckgabetyp_);
    const Typ ziel = tabelle_[r];
    if (ziel.art == Typart::Fehler) return wert.argumente[0];
    if (ziel.art != Typart::Option && ziel.art != Typart::Result)
        typfehler::melden(k, "E0277",
                          "`?` gibt einen Fehler an den Aufrufer weiter und geht darum nur in einer Funktion, die `" +
                              std::string(wert.art == Typart::Option ? "Option" : "Result") +
                              "` zurückgibt -- diese gibt `" + zeigen(r) + "` zurück");
    // `Option` and `Result` do not mix: `?` on an `Option` inside a function returning `Result`
    // gives E0277.
    if (ziel.art != wert.art)
        typfehler::melden(k, "E0277",
                          "`?` auf `" + zeigen(t) + "` geht nicht in einer Funktion, die `" + zeigen(r) +
                              "` zurückgibt -- beide müssen `" +
                              (ziel.art == Typart::Option ? "Option" : "Result") + "` sein");
    // The error types must unify directly. For example, a `ParseIntError` does not pass into a
    // function whose error type is `String`.
    if (wert.art == Typart::Result && !vereinigen(ziel.argumente[1], wert.argumente[1]))
        typfehler::melden(k, "E0277",
                          "`?` kann den Fehler `" + zeigen(wert.argumente[1]) + "` nicht in `" +
                              zeigen(ziel.argumente[1]) + "` umwandeln, den Fehlertyp der Funktion");
    return wert.argumente[0];
}

// The name-resolution counterpart of `musterPruefen`. It appends the names a pattern binds to
// `sicht`, reports unknown variants and structs, and leaves literals and ranges to `namenIn`.
void Pruefer::musterNamen(const Knoten& m, std::vector<const std::string*>& sicht) {
    if (m.wildcard) return;
    switch (m.art) {
    case Knotenart::Bindung:
        sicht.push_back(&m.text);
        for (const KnotenZeiger& k : m.kinder) musterNamen(*k, sicht);
        return;
    case Knotenart::Variantenmuster: {
        Variantenfund f;
        // Here the struct test comes before the variant lookup, so a declared struct of that name
        // only passes on its children.
        if ((m.mitFeldern || tupelstrukturFinden(m.text)) && programm_.strukturen.count(m.text)) {
            for (const KnotenZeiger& k : m.kinder) musterNamen(*k, sicht);
            return;
        }
        if (!varianteFinden(m.text, f)) {
            varianteVerlangen(m.text, m);
            // A single unknown name binds, as in Rust.
            if (einfacherName(m.text) && !m.mitFeldern && m.kinder.empty() && !m.mitRest) {
                sicht.push_back(&m.text);
                return;
            }
            if (m.mitFeldern)
                typfehler::melden(m, "E0422", "`" + m.text + "` ist weder Struktur noch Variante, die hier bekannt ist");
            typfehler::melden(m, "E0531", "die Variante `" + m.text + "` gibt es hier nicht");
        }
        for (const KnotenZeiger& k : m.kinder) musterNamen(*k, sicht);
        return;
    }
    case Knotenart::Tupelmuster:
    case Knotenart::Ausleihe:
        for (const KnotenZeiger& k : m.kinder) musterNamen(*k, sicht);
        return;
    case Knotenart::Zweistellig:
        if (m.op == Operator::Alternative) {
            // Both sides bind the same names.
            std::vector<const std::string*> rechts;
            musterNamen(*m.kinder[0], sicht);
            musterNamen(*m.kinder[1], rechts);
            return;
        }
        break;
    default: break;
    }
    // Literals, ranges and every other pattern are resolved as ordinary expressions in the current
    // scope.
    namenIn(m, sicht);
}
