// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns have a grammar of their own: bindings (`x`, `mut x`, `ref x`,
// `x @ p`), `_`, literals and ranges of them, paths with their parts
// (`None`, `Some(p)`, `Form::Rechteck { b, .. }`), tuples, `&p`, joined by
// `|`. Tuples and tuple fields in expressions live here too, as the
// parser's bracket forms.
#include "front/parser.h"

namespace {

// True when the name starts with an ASCII lower-case letter or `_`, false for an empty name. A
// lone `_` never reaches this, since einzelmusterLesen turns it into a wildcard first, but `_rest`
// or `x` do and become bindings.
bool istKlein(const std::string& s) { return !s.empty() && ((s[0] >= 'a' && s[0] <= 'z') || s[0] == '_'); }

}  // namespace

// Reads a whole pattern with its `|` alternatives and folds them to the left. `A | B | C` becomes
// `|`(`|`(A, B), C), each node placed at its left operand's position. Each extra alternative calls
// tiefer(), so long alternative chains count against hoechsteTiefe just as nested patterns do.
KnotenZeiger Parser::musterLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    nimm("|");  // a leading `|` is allowed
    KnotenZeiger muster = einzelmusterLesen();
    while (istSymbol("|")) {
        tiefer();
        weiter();
        KnotenZeiger oder = neuerKnoten(Knotenart::Zweistellig, muster->zeile, muster->spalte);
        oder->text = "|";
        oder->op = Operator::Alternative;
        kindAnhaengen(*oder, std::move(muster));
        kindAnhaengen(*oder, einzelmusterLesen());
        muster = std::move(oder);
    }
    return muster;
}

// Reads one alternative, trying its forms in a fixed order: `_`, `&`, `(`, `ref`/`mut`, a literal
// or literal range, then a path. The order matters: `_`, `true` and `mut` are Name tokens and
// would otherwise fall through to the path branch and become bindings.
KnotenZeiger Parser::einzelmusterLesen() {
    Tiefenmarke marke(*this);
    tiefer();
    const int32_t zeile = akt_.zeile;
    const int32_t spalte = akt_.spalte;
    if (istWort("_")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Block, zeile, spalte);
        k->text = "_";
        k->wildcard = true;
        return k;
    }
    // The inner pattern is read by einzelmusterLesen, not musterLesen, so `&A | B` is `(&A) | B`.
    if (istSymbol("&")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Ausleihe, zeile, spalte);
        if (istWort("mut")) {
            weiter();
            k->mut = true;
        }
        kindAnhaengen(*k, einzelmusterLesen());
        return k;
    }
    // `()` gives an empty Tupelmuster. `(p)` is unwrapped, while `(p,)` keeps a one-element tuple
    // because `komma` is set. Elements are full patterns, so `(A | B, c)` is accepted.
    if (istSymbol("(")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Tupelmuster, zeile, spalte);
        bool komma = false;
        while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
            kindAnhaengen(*k, musterLesen());
            if (!nimm(",")) break;
            komma = true;
        }
        erwarte(")");
        // `(p)` is p in brackets.
        if (k->kinder.size() == 1 && !komma) return k->kinder[0];
        return k;
    }
    // `ref mut x` sets both flags. The name that follows becomes the binding's text.
    if (istWort("ref") || istWort("mut")) {
        KnotenZeiger k = neuerKnoten(Knotenart::Bindung, zeile, spalte);
        if (istWort("ref")) {
            weiter();
            k->verweisBindung = true;
        }
        if (istWort("mut")) {
            weiter();
            k->mut = true;
        }
        k->text = erwarteName();
        return k;
    }
    // A literal, or a range between literals or constants (`i32::MIN..=-1`).
    const bool literal = akt_.art == TokenArt::Ganzzahl || akt_.art == TokenArt::Kommazahl ||
                         akt_.art == TokenArt::Zeichenkette || akt_.art == TokenArt::Zeichen || istSymbol("-") ||
                         istWort("true") || istWort("false");
    // A token that is neither a Name nor a literal start (for example `)`) is reported here; at
    // the end of the file the message shows `Dateiende`.
    if (akt_.art != TokenArt::Name || literal) {
        if (!literal) fehlerHier("error: hier wird ein Muster erwartet, gefunden: `" + tokenText() + "`");
        // praefixLesen reads `-5` as a minus over the literal. The end of a range is read the same
        // way, so `-10..=-1` works.
        KnotenZeiger k = praefixLesen(true);
        if (istSymbol("..=") || istSymbol("..")) {
            KnotenZeiger b = neuerKnoten(Knotenart::Bereich, zeile, spalte);
            b->einschliesslich = istSymbol("..=");
            weiter();
            kindAnhaengen(*b, std::move(k));
            kindAnhaengen(*b, praefixLesen(true));
            return b;
        }
        return k;
    }
    // `einfach` stays true only for a single name. Only then can `x @ p` or a plain binding
    // follow.
    std::string pfad = erwarteName();
    bool einfach = true;
    while (nimm("::")) {
        pfad += "::";
        pfad += erwarteName();
        einfach = false;
    }
    pfad = selbstErsetzen(std::move(pfad));
    // A range that starts with a path, as in `i32::MIN..=-1`: the start becomes a Name node
    // holding the whole path.
    if (istSymbol("..=") || istSymbol("..")) {
        KnotenZeiger b = neuerKnoten(Knotenart::Bereich, zeile, spalte);
        b->einschliesslich = istSymbol("..=");
        weiter();
        KnotenZeiger anfang = neuerKnoten(Knotenart::Name, zeile, spalte);
        anfang->text = std::move(pfad);
        kindAnhaengen(*b, std::move(anfang));
        kindAnhaengen(*b, praefixLesen(true));
        return b;
    }
    // The sub-pattern after `@` is one alternative, so `x @ A | B` means `(x @ A) | B`.
    if (einfach && istSymbol("@")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Bindung, zeile, spalte);
        k->text = std::move(pfad);
        kindAnhaengen(*k, einzelmusterLesen());
        return k;
    }
    // In the tuple form, `..` only sets mitRest and reading goes on, so `Some(.., x)` keeps x as a
    // child.
    if (istSymbol("(")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Variantenmuster, zeile, spalte);
        k->text = std::move(pfad);
        while (!istSymbol(")") && akt_.art != TokenArt::Dateiende) {
            if (istSymbol("..")) {
                weiter();
                k->mitRest = true;
            } else {
                kindAnhaengen(*k, musterLesen());
            }
            if (!nimm(",")) break;
        }
        erwarte(")");
        return k;
    }
    // In the brace form, `..` ends the field list at once, so a `}` must follow it directly.
    if (istSymbol("{")) {
        weiter();
        KnotenZeiger k = neuerKnoten(Knotenart::Variantenmuster, zeile, spalte);
        k->text = std::move(pfad);
        k->mitFeldern = true;
        while (!istSymbol("}") && akt_.art != TokenArt::Dateiende) {
            if (istSymbol("..")) {
                weiter();
                k->mitRest = true;
                break;
            }
            // `feld`, `mut feld`, `ref feld` bind the field to its own name.
            KnotenZeiger teil;
            if (istWort("ref") || istWort("mut")) {
                teil = einzelmusterLesen();
            } else {
                const int32_t z = akt_.zeile, s = akt_.spalte;
                std::string feld = erwarteName();
                // Both branches record the field name in zusatz: `feld: p` keeps it beside the
                // sub-pattern, and a bare `feld` binds a variable of that name.
                if (nimm(":")) {
                    teil = musterLesen();
                } else {
                    teil = neuerKnoten(Knotenart::Bindung, z, s);
                    teil->text = feld;
                }
                teil->zusatz = std::move(feld);
            }
            // zusatz is still empty only after `ref x` or `mut x`; the bound name then doubles as
            // the field name.
            if (teil->zusatz.empty()) teil->zusatz = teil->text;
            kindAnhaengen(*k, std::move(teil));
            if (!nimm(",")) break;
        }
        erwarte("}");
        return k;
    }
    // A lower-case name binds; anything else names a variant or constant.
    KnotenZeiger k = neuerKnoten(einfach && istKlein(pfad) ? Knotenart::Bindung : Knotenart::Variantenmuster,
                                 zeile, spalte);
    k->text = std::move(pfad);
    return k;
}

// Called after `(` has been consumed and `)` did not follow. `(e)` returns e alone as a bracketed
// expression, while `(e,)` and `(a, b)` build a Tupel placed at the `(`. A trailing comma is
// accepted.
KnotenZeiger Parser::tupelLesen(int32_t zeile, int32_t spalte) {
    KnotenZeiger e = ausdruckLesen(false);
    if (!istSymbol(",")) {
        erwarte(")");
        return e;
    }
    KnotenZeiger t = neuerKnoten(Knotenart::Tupel, zeile, spalte);
    kindAnhaengen(*t, std::move(e));
    while (nimm(",")) {
        if (istSymbol(")")) break;
        kindAnhaengen(*t, ausdruckLesen(false));
    }
    erwarte(")");
    return t;
}

// The token after `.` is a number. An integer's text is rebuilt from its value, and a float keeps
// its text with the dot. Each dot-separated part becomes one Feldzugriff, nested left to right,
// all at the dot's position.
KnotenZeiger Parser::tupelfeldLesen(KnotenZeiger basis, int32_t zeile, int32_t spalte) {
    // `t.0.1` arrives as the float `0.1`: two fields.
    std::string text = akt_.art == TokenArt::Ganzzahl ? std::to_string(akt_.ganz) : akt_.text;
    // Rejects a suffixed number (`t.0u8`) and any text with other characters than digits and dots.
    if (!akt_.literaltyp.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        fehlerHier("error: nach `.` steht ein Feldname oder eine Position wie `.0`");
    weiter();
    size_t anfang = 0;
    // For `0.1`: the dot is at 1, so the inner field is "0" and anfang becomes 2. No dot is found
    // after that, so the outer field is "1", giving Feldzugriff("1", Feldzugriff("0", t)).
    for (;;) {
        const size_t punkt = text.find('.', anfang);
        KnotenZeiger f = neuerKnoten(Knotenart::Feldzugriff, zeile, spalte);
        f->text = text.substr(anfang, punkt == std::string::npos ? std::string::npos : punkt - anfang);
        kindAnhaengen(*f, std::move(basis));
        basis = std::move(f);
        if (punkt == std::string::npos) return basis;
        anfang = punkt + 1;
    }
}
