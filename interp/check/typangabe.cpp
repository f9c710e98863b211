// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A type as written (`&mut Vec<i64>`) to the checker's type; E0412 for a
// name that is no type, E0107 for a wrong number of type arguments.
#include "check/pruefer.h"
#include "check/typfehler.h"

namespace {

// `std::string::String` names `String`: the last part of a path counts.
std::string letzterTeil(const std::string& pfad) {
    const size_t p = pfad.rfind("::");
    return p == std::string::npos ? pfad : pfad.substr(p + 2);
}

}  // namespace

// Resolution runs from the outside in. A reference wraps the type of its single argument, and `[]`
// is an array or slice. Every other written name is reduced to its last path part and matched in a
// fixed order: the generic std types first, then the program's enums, then the built-in names,
// then the program's structs.
TypId Pruefer::typAus(const Typausdruck& t) {
    if (t.verweis) return tabelle_.verweis(typAus(t.argumente.at(0)), t.veraenderlich);
    if (t.name == "[]") {
        const TypId element = typAus(t.argumente.at(0));
        // A non-negative `laenge` is a literal length (`[u8; 4]`). A negative one with no
        // `laengenname` means the slice `[T]`.
        if (t.laenge >= 0) return tabelle_.array(element, t.laenge);
        if (t.laengenname.empty()) return tabelle_.mitElement(Typart::Slice, element);
        int64_t n = 0;
        // `meldenAn` does not return, so `n` reaches the array only when the named constant was
        // found.
        if (!konstantenwert(t.laengenname, n))
            typfehler::meldenAn(t.zeile, t.spalte, "E0425",
                                "die Länge `" + t.laengenname + "` ist keine Konstante -- etwa `const " +
                                    t.laengenname + ": usize = 4;`");
        return tabelle_.array(element, n);
    }
    // For example, `std::string::String`: `rfind` finds the last `::` at 11, and `substr(13)`
    // gives `String`.
    const std::string name = letzterTeil(t.name);
    auto argumente = [&](size_t n) {
        // For `Vec<i32, i32>` this reports "`Vec` nimmt 1 Typargument, hier stehen 2". Since it
        // never returns, the `argumente[0]` and `argumente[1]` below are only read with the right
        // count.
        if (t.argumente.size() != n)
            typfehler::meldenAn(t.zeile, t.spalte, "E0107",
                                "`" + name + "` nimmt " + std::to_string(n) + " Typargument" + (n == 1 ? "" : "e") +
                                    ", hier stehen " + std::to_string(t.argumente.size()));
    };
    if (name == "Vec") {
        argumente(1);
        return tabelle_.mitElement(Typart::Vec, typAus(t.argumente[0]));
    }
    if (name == "Option") {
        argumente(1);
        return tabelle_.mitElement(Typart::Option, typAus(t.argumente[0]));
    }
    if (name == "Result") {
        argumente(2);
        return tabelle_.ergebnis(typAus(t.argumente[0]), typAus(t.argumente[1]));
    }
    if (name == "()") {
        std::vector<TypId> elemente;
        for (const Typausdruck& e : t.argumente) elemente.push_back(typAus(e));
        return tabelle_.tupel(std::move(elemente));
    }
    // Every remaining name takes no type arguments. So a `Foo<T>` reports E0107 before its name is
    // even looked up.
    argumente(0);
    if (name == "ParseIntError") return tabelle_.einfach(Typart::ParseIntError);
    if (name == "ParseFloatError") return tabelle_.einfach(Typart::ParseFloatError);
    // The program's enums are found before the built-in names, but its structs only after them.
    auto a = programm_.aufzaehlungen.find(name);
    if (a != programm_.aufzaehlungen.end()) {
        Typ typ;
        typ.art = Typart::Aufzaehlung;
        typ.aufzaehlung = &a->second;
        return tabelle_.holen(typ);
    }
    // Each `_` gets a fresh, uninterned variable for the unifier to bind.
    if (name == "_") return tabelle_.neueVariable(Variablenart::Allgemein);
    if (name == "bool") return tabelle_.boolTyp();
    if (name == "char") return tabelle_.charTyp();
    if (name == "String") return tabelle_.string();
    // The table's `str()` type carries, as its first argument, what a bare written `str` stands
    // for. A written `&str` gets its reference from the first branch.
    if (name == "str") return flach(tabelle_[tabelle_.str()].argumente[0]);
    const Zahlart z = zahlartVon(name);
    if (z != Zahlart::Keine) return tabelle_.zahl(z);
    auto s = programm_.strukturen.find(name);
    if (s != programm_.strukturen.end()) {
        Typ typ;
        typ.art = Typart::Struktur;
        typ.struktur = &s->second;
        return tabelle_.holen(typ);
    }
    // The message shows the name as written, with its full path.
    typfehler::meldenAn(t.zeile, t.spalte, "E0412", "den Typ `" + t.name + "` gibt es hier nicht");
}
