// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Unification of types with inference variables, and the coercions rustc
// applies where a value meets the type its place wants.
#include "check/pruefer.h"
#include "check/typfehler.h"

// Follows the binding chain until it reaches an unbound id. Ids beyond `bindung_`, made after its
// last resize, count as unbound. With 5 bound to 8, 8 to 3 and 3 unbound, the result is 3.
TypId Pruefer::flach(TypId t) {
    while (size_t(t) < bindung_.size() && bindung_[size_t(t)] >= 0) t = bindung_[size_t(t)];
    return t;
}

// Rebuilds the type with every argument resolved all the way down, for display. `Vec<?7>` with
// `?7` bound to `i32` becomes `Vec<i32>`; when nothing changes, the same id is returned.
TypId Pruefer::tief(TypId t) {
    t = flach(t);
    const Typ typ = tabelle_[t];
    if (typ.argumente.empty()) return t;
    Typ neu = typ;
    bool anders = false;
    for (TypId& a : neu.argumente) {
        const TypId b = tief(a);
        anders = anders || b != a;
        a = b;
    }
    return anders ? tabelle_.holen(neu) : t;
}

// Binds each integer-literal variable to `i32` and each float-literal variable to `f64`, so later
// `flach` calls see the default. Open variables stay unbound; compound types are rebuilt with
// defaulted arguments.
TypId Pruefer::vorgabe(TypId t) {
    t = flach(t);
    const Typ typ = tabelle_[t];
    if (typ.art == Typart::Variable && typ.variable != Variablenart::Allgemein) {
        const TypId ziel = tabelle_.zahl(typ.variable == Variablenart::Ganz ? Zahlart::I32 : Zahlart::F64);
        if (bindung_.size() <= size_t(t)) bindung_.resize(tabelle_.groesse(), -1);
        bindung_[size_t(t)] = ziel;
        return ziel;
    }
    if (typ.argumente.empty()) return t;
    Typ neu = typ;
    for (TypId& a : neu.argumente) a = vorgabe(a);
    return tabelle_.holen(neu);
}

// The error type unifies with anything, so one error does not set off more. Otherwise both sides
// must have the same kind, number kind, mutability, declaration, array length and argument count,
// and then their arguments unify pairwise.
bool Pruefer::vereinigen(TypId a, TypId b) {
    a = flach(a);
    b = flach(b);
    if (a == b) return true;
    const Typ x = tabelle_[a];
    const Typ y = tabelle_[b];
    if (x.art == Typart::Fehler || y.art == Typart::Fehler) return true;
    auto binden = [this](TypId var, TypId ziel) {
        // A variable inside its own binding would make the type infinite.
        if (kommtVor(var, ziel)) {
            // This flag is read by `angleichen` to report E0275 instead of a plain mismatch.
            unendlich_ = true;
            return false;
        }
        if (bindung_.size() < tabelle_.groesse()) bindung_.resize(tabelle_.groesse(), -1);
        bindung_[size_t(var)] = ziel;
        return true;
    };
    // A variable for a literal takes only its kind of number (or a variable
    // that may become one); an open variable takes anything.
    auto passtZu = [](const Typ& var, const Typ& t) {
        if (var.variable == Variablenart::Allgemein) return true;
        if (t.art == Typart::Variable) return t.variable == Variablenart::Allgemein || t.variable == var.variable;
        return var.variable == Variablenart::Ganz ? t.art == Typart::Ganzzahl : t.art == Typart::Kommazahl;
    };
    if (x.art == Typart::Variable) {
        if (!passtZu(x, y)) return false;
        // The narrower variable survives: an open one is bound to a literal's.
        if (y.art == Typart::Variable && x.variable != Variablenart::Allgemein) return binden(b, a);
        return binden(a, b);
    }
    if (y.art == Typart::Variable) return passtZu(y, x) && binden(b, a);
    if (x.art != y.art || x.zahl != y.zahl || x.veraenderlich != y.veraenderlich || x.struktur != y.struktur ||
        x.aufzaehlung != y.aufzaehlung || x.argumente.size() != y.argumente.size() || x.laenge != y.laenge)
        return false;
    // Copies: the table may grow while the arguments are unified.
    const std::vector<TypId> xa = x.argumente, ya = y.argumente;
    for (size_t i = 0; i < xa.size(); ++i)
        if (!vereinigen(xa[i], ya[i])) return false;
    return true;
}

// Walks the flattened type's arguments recursively.
bool Pruefer::kommtVor(TypId var, TypId t) {
    t = flach(t);
    if (t == var) return true;
    const std::vector<TypId> argumente = tabelle_[t].argumente;
    for (TypId a : argumente)
        if (kommtVor(var, a)) return true;
    return false;
}

// Like `vereinigen` but one-way. The never type fits any place. A `&mut` may stand where `&` is
// wanted, but not the other way round. `&String` and `&Vec<T>` or `&[T; N]` coerce to `&str` and
// `&[T]`.
bool Pruefer::angleichbar(TypId erwartet, TypId gefunden) {
    const TypId e = flach(erwartet), g = flach(gefunden);
    const Typ gt = tabelle_[g];
    if (gt.art == Typart::Nie) return true;
    const Typ et = tabelle_[e];
    if (et.art == Typart::Verweis && gt.art == Typart::Verweis) {
        if (et.veraenderlich && !gt.veraenderlich) return false;
        const TypId ez = flach(et.argumente[0]), gz = flach(gt.argumente[0]);
        // Deref coercion: `&String` where `&str` is wanted.
        if (tabelle_[ez].art == Typart::Str && tabelle_[gz].art == Typart::String) return true;
        // Unsizing: `&Vec<T>` and `&[T; N]` where `&[T]` is wanted.
        if (tabelle_[ez].art == Typart::Slice && (tabelle_[gz].art == Typart::Vec || tabelle_[gz].art == Typart::Array))
            return vereinigen(tabelle_[ez].argumente[0], tabelle_[gz].argumente[0]);
        return vereinigen(ez, gz);
    }
    return vereinigen(e, g);
}

void Pruefer::angleichen(TypId erwartet, TypId gefunden, const Knoten& wo) {
    // Cleared first, so the flag reflects only this comparison.
    unendlich_ = false;
    if (angleichbar(erwartet, gefunden)) return;
    if (unendlich_)
        typfehler::melden(wertstelle(wo), "E0275",
                          "der Typ hier enthielte sich selbst und wäre unendlich groß -- ein `Vec` kann nicht sich "
                          "selbst als Element haben");
    // Both types are resolved deeply, so the message shows bound arguments rather than variables.
    const TypId e = tief(erwartet), g = tief(gefunden);
    const std::string et = typAnzeigen(tabelle_, e), gt = typAnzeigen(tabelle_, g);
    std::string hinweis;
    // The first case that matches chooses the hint. For example, expecting `String` and finding
    // `&str` suggests `.to_string()`; expecting `i64` and finding `i32` suggests `as i64`.
    if (e == tabelle_.string() && g == tabelle_.str())
        hinweis = "ein Textliteral ist `&str`; `.to_string()` macht daraus einen `String`";
    else if (e == tabelle_.str() && g == tabelle_.string())
        hinweis = "mit `&` davor wird aus dem `String` ein `&str`";
    else if (tabelle_[e].art == Typart::Verweis && flach(tabelle_[e].argumente[0]) == g)
        hinweis = "hier fehlt die Ausleihe: `&` davor";
    else if (istZahl(e) && istZahl(g))
        hinweis = "Rust wandelt Zahlen nie von selbst um -- mit `as " + et + "` umwandeln";
    // (The checks below may bind variables: the error follows right after.)
    else if ((tabelle_[e].art == Typart::Option || tabelle_[e].art == Typart::Result) &&
             angleichbar(tabelle_[e].argumente[0], g))
        hinweis = std::string("verpacke den Wert: `") + (tabelle_[e].art == Typart::Option ? "Some" : "Ok") + "(..)`";
    else if ((tabelle_[g].art == Typart::Option || tabelle_[g].art == Typart::Result) &&
             (angleichbar(e, tabelle_[g].argumente[0]) || angleichbar(e, ohneVerweise(tabelle_[g].argumente[0]))))
        hinweis = std::string("der Wert steckt in ") +
                  (tabelle_[g].art == Typart::Option ? "einer `Option`" : "einem `Result`") +
                  " -- hole ihn mit `match`, `if let` oder `?` heraus";
    typfehler::unpassend(wertstelle(wo), et, gt, hinweis);
}

std::string Pruefer::zeigen(TypId t) { return typAnzeigen(tabelle_, tief(t)); }

// Strips any number of references: `&&mut T` gives `T`.
TypId Pruefer::ohneVerweise(TypId t) {
    t = flach(t);
    while (tabelle_[t].art == Typart::Verweis) t = flach(tabelle_[t].argumente[0]);
    return t;
}

// Counts integer-literal variables as integers, as `istKomma` does for floats.
bool Pruefer::istGanz(TypId t) {
    const Typ x = tabelle_[flach(t)];
    return x.art == Typart::Ganzzahl || (x.art == Typart::Variable && x.variable == Variablenart::Ganz);
}

bool Pruefer::istKomma(TypId t) {
    const Typ x = tabelle_[flach(t)];
    return x.art == Typart::Kommazahl || (x.art == Typart::Variable && x.variable == Variablenart::Komma);
}

bool Pruefer::istZahl(TypId t) { return istGanz(t) || istKomma(t); }
