// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What `#[derive(..)]` demands of a struct's fields, reported where rustc
// reports it: at the field that lacks the trait, or at the struct for Copy.
#include "check/merkmale.h"
#include "check/pruefer.h"
#include "check/typfehler.h"

void Pruefer::ableitungenPruefen(const Struktur& s) {
    static const struct {
        const char* name;
        Merkmal merkmal;
    } ableitbar[] = {{"Debug", Merkmal::Debug},         {"Clone", Merkmal::Clone}, {"Copy", Merkmal::Copy},
                     {"PartialEq", Merkmal::PartialEq}, {"PartialOrd", Merkmal::PartialOrd}};
    for (const std::string& name : s.ableitungen) {
        for (const auto& a : ableitbar) {
            if (name != a.name) continue;
            if (a.merkmal == Merkmal::Copy && !s.leitetAb("Clone"))
                typfehler::meldenAn(s.zeile, s.spalte, "E0277",
                                    "`" + s.name + "` ist nicht `Clone` -- `Copy` geht nur zusammen mit `Clone`: "
                                    "`#[derive(Clone, Copy)]`");
            for (const Feld& f : s.felder) {
                const TypId t = typAus(f.typ);
                if (hatMerkmal(tabelle_, t, a.merkmal)) continue;
                if (a.merkmal == Merkmal::Copy)
                    typfehler::meldenAn(s.zeile, s.spalte, "E0204",
                                        "`" + s.name + "` kann nicht `Copy` sein: das Feld `" + f.name + "` vom Typ `" +
                                            zeigen(t) + "` ist nicht `Copy`");
                typfehler::meldenAn(f.typ.zeile, f.typ.spalte, a.merkmal == Merkmal::PartialEq ? "E0369" : "E0277",
                                    "`derive(" + name + ")` braucht `" + name + "` an jedem Feld, aber das Feld `" +
                                        f.name + "` vom Typ `" + zeigen(t) + "` hat es nicht");
            }
        }
    }
}
