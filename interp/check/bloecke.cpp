// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Blocks and statements and the control flow: block values and their
// semicolons, `let`, assignment (E0070), `if`/`match` as values (E0308,
// E0317, E0004), the loops and what they iterate (E0277), `break` outside
// a loop (E0268), `return` (E0069), and a function's body against its
// declared return type.
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

// Follows a block's tail expression (one with no semicolon) and expression statements down to the
// innermost node that gives the value. For `{ let a = 1; a + 1 }` it returns the `a + 1` node, so
// E0308 points there rather than at the whole block. A block with `wildcard` set is returned as it
// is.
const Knoten& Pruefer::wertstelle(const Knoten& k) {
    if (k.art == Knotenart::Block && !k.wildcard && !k.kinder.empty()) {
        const Knoten& letzte = *k.kinder.back();
        if (letzte.art == Knotenart::Ausdrucksanweisung && letzte.ohneSemikolon) return wertstelle(*letzte.kinder[0]);
    }
    if (k.art == Knotenart::Ausdrucksanweisung && !k.kinder.empty()) return wertstelle(*k.kinder[0]);
    return k;
}

// `marke` records the scope stack's size so the block's `let` bindings can be dropped at the end.
// Every statement gets `erwartet` in `w`, but only the tail expression's `w` becomes the block's
// value.
TypId Pruefer::block(const Knoten& k, TypId erwartet) {
    const size_t marke = sicht_.size();
    bool divergiert = false;
    TypId wert = tabelle_.einheit();
    for (size_t i = 0; i < k.kinder.size(); ++i) {
        const bool letzte = i + 1 == k.kinder.size();
        // A block's value is what its tail expression gives.
        TypId w = erwartet;
        // `anweisung` reports whether the statement diverges and writes its type into `w`.
        if (anweisung(*k.kinder[i], letzte, w)) divergiert = true;
        if (letzte && k.kinder[i]->art == Knotenart::Ausdrucksanweisung && k.kinder[i]->ohneSemikolon) wert = w;
    }
    // Dropping back to `marke` removes the names bound inside the block, so they are not visible
    // after it.
    sicht_.resize(marke);
    const bool mitWert = !k.kinder.empty() && k.kinder.back()->art == Knotenart::Ausdrucksanweisung &&
                         k.kinder.back()->ohneSemikolon;
    // A block diverges only when it has no tail value: `{ return 1; }` is `nie`, while `{ return
    // 1; 5 }` takes the type of `5`. An empty block is `()`.
    if (!mitWert && divergiert) return tabelle_.nie();
    return wert;
}

// With an annotation, the initializer is checked against it and the annotated type is the one
// bound. Without one, the initializer's own type is used.
TypId Pruefer::letWert(const Knoten& init, const Typausdruck* angabe) {
    if (!angabe) return ausdruck(init);
    const TypId typ = typAus(*angabe);
    angleichen(typ, ausdruck(init, typ), init);
    return typ;
}

// Returns true when the statement diverges, meaning its type is `nie`. `wert` carries the type out
// to `block`, and on entry it holds the expected type of a tail expression.
bool Pruefer::anweisung(const Knoten& k, bool letzte, TypId& wert) {
    switch (k.art) {
    case Knotenart::Let: {
        const Knoten& init = *k.kinder[0];
        TypId typ = letWert(init, k.typangabe.get());
        // `let x = return;` makes x of a type yet to be found.
        if (!k.typangabe && tabelle_[flach(typ)].art == Typart::Nie) typ = tabelle_.neueVariable(Variablenart::Allgemein);
        // Reached after a `nie` type has been replaced, so only a real `str` value is rejected
        // here.
        if (tabelle_[flach(typ)].art == Typart::Str)
            typfehler::melden(k, "E0277",
                              "ein `str` hat keine feste Größe und steht nur hinter einem Verweis: `&s[..]` statt "
                              "`s[..]`");
        // The initializer was typed before `binden`, so in `let x = x + 1;` the right side still
        // sees the earlier `x`.
        typen_.knoten[&k] = typ;
        funktionsknoten_.push_back(&k);
        binden(k.text, typ);
        // Divergence is read from the initializer's own type, so `let x = return;` still counts as
        // diverging even though `x` was given a fresh variable.
        return tabelle_[flach(typen_.von(init))].art == Typart::Nie;
    }
    case Knotenart::Zuweisung: {
        const Knoten& ziel = *k.kinder[0];
        const Knotenart a = ziel.art;
        // Only a name, an index, a field access or an `Aufloesung` can stand on the left; anything
        // else is E0070.
        if (a != Knotenart::Name && a != Knotenart::Index && a != Knotenart::Feldzugriff &&
            a != Knotenart::Aufloesung)
            typfehler::melden(k, "E0070", "links von `" + k.text + "` steht nichts, dem sich etwas zuweisen lässt");
        // The constant case applies only when no local binding of that name exists; a local that
        // shadows a constant can be assigned.
        if (a == Knotenart::Name && !suchen(ziel.text) && programm_.konstanten.count(ziel.text))
            typfehler::melden(k, "E0070",
                              "`" + ziel.text + "` ist eine Konstante und bekommt keinen neuen Wert -- für einen "
                              "veränderlichen Wert nimm `let mut`");
        // Plain `=` checks the right side against the left side's type. Compound operators go
        // through `zweistellig`, which is given the extra `true` argument.
        if (k.op == Operator::Keiner) {
            const TypId typ = ausdruck(ziel);
            angleichen(typ, ausdruck(*k.kinder[1], typ), *k.kinder[1]);
        } else {
            zweistellig(k, k.op, ziel, *k.kinder[1], true);
        }
        // An assignment's own value is always `()`.
        typen_.knoten[&k] = tabelle_.einheit();
        funktionsknoten_.push_back(&k);
        return false;
    }
    case Knotenart::Ausdrucksanweisung: {
        const Knoten& e = *k.kinder[0];
        // Only a tail expression without a semicolon gets the block's expected type. Every other
        // expression is checked expecting `()`.
        const TypId typ = ausdruck(e, letzte && k.ohneSemikolon ? wert : tabelle_.einheit());
        if (k.ohneSemikolon && !letzte) {
            // `if`, `match` and blocks in the middle of a block stand without
            // `;`; their value must then be `()`.
            angleichen(tabelle_.einheit(), typ, e);
        }
        wert = typ;
        return tabelle_[flach(typ)].art == Typart::Nie;
    }
    default: {
        const TypId typ = ausdruck(k);
        wert = typ;
        return tabelle_[flach(typ)].art == Typart::Nie;
    }
    }
}

TypId Pruefer::wennAusdruck(const Knoten& k, TypId erwartet) {
    const Knoten& bedingung = *k.kinder[0];
    // The condition is checked expecting `bool`, and `vereinigen` then reports a mismatch such as
    // an integer condition as E0308.
    const TypId b = ausdruck(bedingung, tabelle_.boolTyp());
    if (!vereinigen(tabelle_.boolTyp(), b))
        typfehler::melden(bedingung, "E0308",
                          "die Bedingung von `if` muss `bool` sein, hier steht `" + zeigen(b) +
                              "`. Anders als in C gibt es keine Wahrheit aus Zahlen -- schreibe den Vergleich hin");
    const TypId dann = ausdruck(*k.kinder[1], erwartet);
    if (k.kinder.size() < 3) {
        // Without `else` the value is `()`. Where a value of another type is
        // wanted (or where it stands as the value of a `let`), the missing
        // `else` is the fault; in a statement, the branch's value is.
        const Typart gewollt = erwartet < 0 ? Typart::Variable : tabelle_[flach(erwartet)].art;
        const bool wertGewollt = gewollt != Typart::Variable && gewollt != Typart::Einheit && gewollt != Typart::Fehler;
        // Suppose `let x: i32 = if c { 1 };`. The expected type is `i32`, so E0317 is reported. As
        // a statement, `if c { 1 }` expects `()`, so E0317 is not raised here, and the branch's
        // mismatch is reported by the `angleichen` below instead.
        if (wertGewollt || (erwartet < 0 && !angleichbar(tabelle_.einheit(), dann)))
            typfehler::melden(k, "E0317",
                              "`if` ohne `else` hat keinen Wert, wenn die Bedingung nicht zutrifft -- hier fehlt "
                              "der `else`-Zweig");
        angleichen(tabelle_.einheit(), dann, *k.kinder[1]);
        return tabelle_.einheit();
    }
    // With `else`, both branches are combined under the same expected type.
    return zweigeVereinen(dann, *k.kinder[2], erwartet, "if");
}

// Used when two branch types do not fit each other. If both fit a concrete expected type, that
// type is adopted into `bisher` and true is returned. Without an expected type, or when it is a
// variable, an error or `()`, it returns false.
bool Pruefer::zumErwarteten(TypId erwartet, TypId& bisher, TypId neu) {
    if (erwartet < 0) return false;
    const Typart art = tabelle_[flach(erwartet)].art;
    if (art == Typart::Variable || art == Typart::Fehler || art == Typart::Einheit) return false;
    if (!angleichbar(erwartet, bisher) || !angleichbar(erwartet, neu)) return false;
    bisher = erwartet;
    return true;
}

// A diverging branch takes the other's type, so `if c { return } else { 5 }` has the type of `5`.
// On a mismatch the error points at the value inside the `else` branch, and the `then` type is
// still returned.
TypId Pruefer::zweigeVereinen(TypId dann, const Knoten& sonstZweig, TypId erwartet, const char* was) {
    const TypId sonst = ausdruck(sonstZweig, erwartet);
    if (tabelle_[flach(dann)].art == Typart::Nie) return sonst;
    if (tabelle_[flach(sonst)].art == Typart::Nie) return dann;
    if (!angleichbar(dann, sonst) && !zumErwarteten(erwartet, dann, sonst))
        typfehler::melden(wertstelle(sonstZweig), "E0308",
                          std::string("`") + was + "` und `else` geben verschiedene Typen: `" + zeigen(dann) +
                              "` und `" + zeigen(sonst) + "` -- beide Zweige müssen denselben Typ haben");
    return dann;
}

TypId Pruefer::matchAusdruck(const Knoten& k, TypId erwartet) {
    const Knoten& pruefling = *k.kinder[0];
    const TypId typ = ausdruck(pruefling);
    // Stays -1 until the first arm that does not diverge. If every arm diverges, the match is
    // `nie`.
    TypId ergebnis = -1;
    std::vector<const Knoten*> muster;  // the arms without a guard, for exhaustiveness
    // Children after the scrutinee come in pairs: a pattern at `i`, then its arm at `i + 1`.
    for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
        const Knoten& m = *k.kinder[i];
        // Bindings made by the pattern are visible only in its guard and arm; the resize below
        // drops them.
        const size_t marke = sicht_.size();
        // A guarded arm's pattern and guard are checked, but it is left out of `muster`, because a
        // guard may fail and then cannot count toward covering a value.
        if (m.art == Knotenart::Waechter) {
            musterPruefen(*m.kinder[0], typ);
            const Knoten& bedingung = *m.kinder[1];
            const TypId b = ausdruck(bedingung, tabelle_.boolTyp());
            if (!vereinigen(tabelle_.boolTyp(), b)) typfehler::unpassend(bedingung, "bool", zeigen(b), "");
        } else {
            musterPruefen(m, typ);
            muster.push_back(&m);
        }
        const Knoten& arm = *k.kinder[i + 1];
        const TypId t = ausdruck(arm, erwartet);
        sicht_.resize(marke);
        if (tabelle_[flach(t)].art == Typart::Nie) continue;
        if (ergebnis < 0) {
            ergebnis = t;
        } else if (!angleichbar(ergebnis, t) && !zumErwarteten(erwartet, ergebnis, t)) {
            typfehler::melden(wertstelle(arm), "E0308",
                              "die Arme von `match` geben verschiedene Typen: `" + zeigen(ergebnis) + "` und `" +
                                  zeigen(t) + "` -- alle Arme müssen denselben Typ haben");
        }
    }
    erschoepfendPruefen(muster, typ, pruefling, false);
    return ergebnis < 0 ? tabelle_.nie() : ergebnis;
}

TypId Pruefer::schleife(const Knoten& k) {
    const size_t marke = sicht_.size();
    if (k.art == Knotenart::While) {
        const Knoten& bedingung = *k.kinder[0];
        const TypId b = ausdruck(bedingung, tabelle_.boolTyp());
        if (!vereinigen(tabelle_.boolTyp(), b))
            typfehler::melden(bedingung, "E0308",
                              "die Bedingung von `while` muss `bool` sein, hier steht `" + zeigen(b) +
                                  "` -- Rust hat keine Wahrheit aus Zahlen");
    } else if (k.art == Knotenart::For) {
        const Knoten& quelle = *k.kinder[0];
        // Only the scrutinee's type decides the loop variable's type. It stays the error type when
        // the source is rejected, and also when the source's type is still unknown or an error, in
        // which case nothing is reported.
        const TypId q = flach(ausdruck(quelle));
        const Typ t = tabelle_[q];
        TypId element = tabelle_.fehler();
        // A range counts only over integers or `char` (or the error type). `for x in 0.0..1.0` is
        // therefore E0277.
        if (t.art == Typart::Bereich && !istGanz(t.argumente[0]) &&
            tabelle_[flach(t.argumente[0])].art != Typart::Char && tabelle_[flach(t.argumente[0])].art != Typart::Fehler) {
            typfehler::melden(quelle, "E0277",
                              "`" + zeigen(q) +
                                  "` lässt sich nicht durchlaufen -- ein Bereich zählt ganze Zahlen; für Kommazahlen "
                                  "zählt man ganzzahlig und rechnet den Wert aus dem Index");
        } else if (t.art == Typart::Bereich || t.art == Typart::Vec || t.art == Typart::Iterator ||
                   t.art == Typart::Array) {
            element = t.argumente[0];
        } else if (t.art == Typart::Verweis && istReihe(tabelle_[flach(t.argumente[0])].art)) {
            element = tabelle_.verweis(tabelle_[flach(t.argumente[0])].argumente[0], t.veraenderlich);
        } else if (t.art != Typart::Fehler && t.art != Typart::Variable) {
            typfehler::melden(quelle, "E0277",
                              "über `" + zeigen(q) +
                                  "` lässt sich nicht mit `for` laufen -- das geht über einen Bereich `a..b`, einen "
                                  "`Vec` oder `&v`");
        }
        // The loop variable's type is recorded on the `for` node, and the variable is bound in the
        // scope opened at `marke`.
        typen_.knoten[&k] = element;
        funktionsknoten_.push_back(&k);
        binden(k.text, element);
    }
    // Each loop pushes its own entry. After the body, the top entry tells whether the loop was
    // left, which decides `loop`'s type below. Nested loops therefore do not mix their entries.
    schleifen_.push_back(false);
    const Knoten& rumpf = *k.kinder.back();
    // A loop body must give `()`.
    angleichen(tabelle_.einheit(), ausdruck(rumpf, tabelle_.einheit()), rumpf);
    const bool verlassen = schleifen_.back();
    schleifen_.pop_back();
    // Drops the `for` variable with any other bindings of the loop.
    sicht_.resize(marke);
    // `loop` without `break` never ends.
    if (k.art == Knotenart::Loop && !verlassen) return tabelle_.nie();
    return tabelle_.einheit();
}

// `return;` without a value is accepted only where the return type can take `()`. With a value,
// the value is checked against the return type. Either way, the expression itself is `nie`.
TypId Pruefer::rueckkehr(const Knoten& k) {
    if (k.kinder.empty()) {
        if (!angleichbar(rueckgabetyp_, tabelle_.einheit()))
            typfehler::melden(k, "E0069",
                              "`return;` ohne Wert in einer Funktion, die `" + zeigen(rueckgabetyp_) + "` zurückgibt");
    } else {
        const Knoten& wert = *k.kinder[0];
        angleichen(rueckgabetyp_, ausdruck(wert, rueckgabetyp_), wert);
    }
    return tabelle_.nie();
}

void Pruefer::funktionPruefen(const Funktion& f) {
    // The scope is cleared, then the parameters are bound with the types recorded for them
    // earlier.
    sicht_.clear();
    for (const Parameter& p : f.parameter) binden(p.name, typen_.parameter.at(&p));
    rueckgabetyp_ = typen_.rueckgabe.at(&f);
    const Knoten& rumpf = *f.rumpf;
    // The body is checked expecting the declared return type, so tail expressions and branches are
    // pushed toward it.
    const TypId wert = ausdruck(rumpf, rueckgabetyp_);
    const bool mitWert = !rumpf.kinder.empty() && rumpf.kinder.back()->art == Knotenart::Ausdrucksanweisung &&
                         rumpf.kinder.back()->ohneSemikolon;
    // A tail value, or a body that diverges (for example one ending in `return`), is compared with
    // the return type. Otherwise the body gives `()`, which is an error only when the return type
    // cannot take `()`.
    if (mitWert || tabelle_[flach(wert)].art == Typart::Nie) {
        angleichen(rueckgabetyp_, wert, rumpf);
    } else if (!angleichbar(rueckgabetyp_, tabelle_.einheit())) {
        // The body ends in a statement: rustc points at the return type.
        std::string m = "die Funktion `" + f.name + "` soll `" + zeigen(rueckgabetyp_) +
                        "` zurückgeben, ihr Rumpf endet aber mit einer Anweisung und gibt `()`";
        const Knoten* letzte = rumpf.kinder.empty() ? nullptr : rumpf.kinder.back().get();
        // For `fn f() -> i32 { 5; }`, the last statement's expression `5` would fit `i32`, so the
        // message also suggests removing the semicolon.
        if (letzte && letzte->art == Knotenart::Ausdrucksanweisung &&
            angleichbar(rueckgabetyp_, typen_.von(*letzte->kinder[0])))
            m += " -- entferne das Semikolon am Ende der letzten Zeile";
        // The error is placed at the declared return type's position, not at the body.
        typfehler::meldenAn(f.rueckgabetyp.zeile, f.rueckgabetyp.spalte, "E0308", m);
    }
}
