// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What `#[derive(..)]` demands of a struct's fields or an enum's variants,
// reported where rustc reports it: at the part that lacks the trait, or at
// the type for Copy.
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

// Checks a struct's or enum's `#[derive(..)]` list against the types of its parts. The two small
// overloads gather each part with a phrase naming it for messages: each field, or each variant's
// positional values and named fields. The general overload matches each derive name against the
// five derivable traits, skipping any other name, and reports every part whose type lacks the
// trait.
void Pruefer::ableitungenPruefen(const Struktur& s) {
    std::vector<Ableitungsteil> teile;
    for (const Feld& f : s.felder) teile.push_back({"das Feld `" + f.name + "`", &f.typ});
    ableitungenPruefen(s.name, s.zeile, s.spalte, s.ableitungen, teile);
}

void Pruefer::ableitungenPruefen(const Aufzaehlung& a) {
    std::vector<Ableitungsteil> teile;
    for (const Variante& v : a.varianten) {
        // Positional values are named by index, e.g. "der Wert 0 der Variante `A`".
        for (size_t i = 0; i < v.typen.size(); ++i)
            teile.push_back({"der Wert " + std::to_string(i) + " der Variante `" + v.name + "`", &v.typen[i]});
        for (const Feld& f : v.felder)
            teile.push_back({"das Feld `" + f.name + "` der Variante `" + v.name + "`", &f.typ});
    }
    ableitungenPruefen(a.name, a.zeile, a.spalte, a.ableitungen, teile);
}

void Pruefer::ableitungenPruefen(const std::string& name, int32_t zeile, int32_t spalte,
                                 const std::vector<std::string>& ableitungen,
                                 const std::vector<Ableitungsteil>& teile) {
    static const struct {
        const char* name;
        Merkmal merkmal;
    } ableitbar[] = {{"Debug", Merkmal::Debug},         {"Clone", Merkmal::Clone}, {"Copy", Merkmal::Copy},
                     {"PartialEq", Merkmal::PartialEq}, {"PartialOrd", Merkmal::PartialOrd}};
    for (const std::string& ableitung : ableitungen) {
        for (const auto& a : ableitbar) {
            if (ableitung != a.name) continue;
            // Raised once per listed `Copy`, at the type, whatever its parts are.
            if (a.merkmal == Merkmal::Copy && !nenntAbleitung(ableitungen, "Clone"))
                typfehler::meldenAn(zeile, spalte, "E0277",
                                    "`" + name + "` ist nicht `Clone` -- `Copy` geht nur zusammen mit `Clone`: "
                                    "`#[derive(Clone, Copy)]`");
            // A derive name listed twice is checked, and reported, twice.
            for (const Ableitungsteil& teil : teile) {
                const TypId t = typAus(*teil.typ);
                if (hatMerkmal(tabelle_, t, a.merkmal)) continue;
                // No `else` follows, so a part lacking `Copy` yields two messages: E0204 at the
                // type, then E0277 at the part's own position.
                if (a.merkmal == Merkmal::Copy)
                    typfehler::meldenAn(zeile, spalte, "E0204",
                                        "`" + name + "` kann nicht `Copy` sein: " + teil.beschreibung + " vom Typ `" +
                                            zeigen(t) + "` ist nicht `Copy`");
                // Reported at the part's type, with E0369 only for `PartialEq` and E0277 for the
                // other traits.
                typfehler::meldenAn(teil.typ->zeile, teil.typ->spalte,
                                    a.merkmal == Merkmal::PartialEq ? "E0369" : "E0277",
                                    "`derive(" + ableitung + ")` braucht `" + ableitung + "` an jedem Teil, aber " +
                                        teil.beschreibung + " vom Typ `" + zeigen(t) + "` hat es nicht");
            }
        }
    }
}
