// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The type rules of texts beyond the method table: string slices (`s[a..b]`,
// `s[a..]`, `s[..b]`, `s[..]` on a `String` or `str` are the `str` between
// two byte offsets, which are `usize`), the patterns a text is searched for,
// and what `collect` builds.
#include "check/pruefer.h"
#include "check/typfehler.h"

// Types the constructs specific to text: slicing a `String` or `str`, search patterns, the target
// of `collect`, and the target of `write!`/`writeln!`. For a slice, each bound is typed with
// `usize` as the expected type, so an unsuffixed literal such as `2` in `s[2..]` becomes `usize`.
// A bound that will not unify reports E0277. The range node itself is recorded as `Range<usize>`,
// both in the node types and in the function's node list. The result is the bare `str`, taken as
// the only argument of the interned `&str`.
TypId Pruefer::textAusschnitt(const Knoten& k) {
    const Knoten& bereich = *k.kinder[1];
    for (const KnotenZeiger& grenze : bereich.kinder) {
        const TypId g = ausdruck(*grenze, tabelle_.usize());
        if (!vereinigen(tabelle_.usize(), g))
            typfehler::melden(k, "E0277",
                              "ein Text wird mit einem Bereich aus `usize` (Byte-Positionen) geteilt, hier steht `" +
                                  zeigen(g) + "` -- mit `as usize` umwandeln");
    }
    const TypId b = tabelle_.mitElement(Typart::Bereich, tabelle_.usize());
    typen_.knoten[&bereich] = b;
    funktionsknoten_.push_back(&bereich);
    return tabelle_[tabelle_.str()].argumente[0];
}

void Pruefer::suchmusterPruefen(const Knoten& argument, TypId typ) {
    const Typart art = tabelle_[ohneVerweise(typ)].art;
    // References are stripped first, so `&&str` and `&String` pass. `Fehler` passes too, while an
    // argument such as an `i32` reports E0277.
    if (art == Typart::Str || art == Typart::String || art == Typart::Char || art == Typart::Fehler) return;
    typfehler::melden(argument, "E0277",
                      "nach `" + zeigen(typ) + "` lässt sich in einem Text nicht suchen -- das geht mit einem `&str` "
                      "wie \"ab\" oder einem `char` wie 'a'");
}

TypId Pruefer::sammlung(const Knoten& k, TypId element, TypId erwartet) {
    // A turbofish `::<T>` takes precedence over the type the context expects.
    TypId ziel = k.typangabe ? typAus(*k.typangabe) : erwartet;
    if (ziel < 0 || tabelle_[flach(ziel)].art == Typart::Variable)
        typfehler::melden(k, "E0283",
                          "`collect` weiß nicht, was es bauen soll -- schreibe den Typ an das `let`, etwa "
                          "`let v: Vec<_> = ...` oder `let s: String = ...`");
    ziel = flach(ziel);
    const Typ z = tabelle_[ziel];
    const Typart item = tabelle_[ohneVerweise(element)].art;
    bool passt = false;
    // For a Vec, the element is unified with the item type, so a `Vec<_>` binds its placeholder,
    // for example to `char` for `chars().collect()`. A String accepts items of `char`, `str` or
    // `String`, with references stripped.
    if (z.art == Typart::Vec)
        passt = vereinigen(z.argumente[0], element);
    else if (z.art == Typart::String)
        passt = item == Typart::Char || item == Typart::Str || item == Typart::String;
    else
        passt = z.art == Typart::Fehler;
    if (!passt)
        typfehler::melden(k, "E0277",
                          "ein `" + zeigen(ziel) + "` lässt sich nicht aus Elementen vom Typ `" + zeigen(element) +
                              "` bauen");
    return ziel;
}

TypId Pruefer::schreibziel(const Knoten& k) {
    const TypId ziel = ausdruck(*k.kinder[0]);
    const Typart art = tabelle_[ohneVerweise(ziel)].art;
    const bool text = art == Typart::String;
    if (art != Typart::Fehler) {
        if (!text && art != Typart::Ausgabestrom)
            typfehler::melden(*k.kinder[0], "E0599",
                              "in `" + zeigen(ziel) + "` lässt sich mit `" + k.text +
                                  "` nicht schreiben -- das geht in einen `String` oder `io::stdout()`");
        // A String target needs the fmt trait or `std::fmt::*`, and standard output needs the io
        // trait or `std::io::prelude::Write`. Both checks run only when the target is not
        // `Fehler`.
        const char* merkmal = text ? "std::fmt::Write" : "std::io::Write";
        if (!importiert(merkmal) && !importiert(text ? "std::fmt::*" : "std::io::prelude::Write"))
            typfehler::melden(*k.kinder[0], "E0599",
                              std::string("in einen ") + (text ? "`String`" : "Ausgabestrom") +
                                  " schreibt `write!` erst mit `use " + merkmal + ";` am Anfang der Datei");
    }
    formatargumente(k);
    // The result is built with one argument only, so it displays as `Result<(), _>`.
    return tabelle_.mitElement(Typart::Result, tabelle_.einheit());
}
