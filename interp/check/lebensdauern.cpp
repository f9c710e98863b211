// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lifetimes as far as the language reaches: a struct holds no references
// and a returned reference comes from exactly one reference parameter
// (E0106, both without lifetime parameters), never from a local of the
// function (E0515), and no reference may outlive the block of what it
// borrows (E0597, reported at the borrow, as rustc does).
#include "check/lebendigkeit.h"
#include "check/pruefungen.h"
#include "check/typauskunft.h"

namespace pruefung {

namespace {

// Whether a reference inside the written type has no lifetime named.
bool ohneLebensdauer(const Typausdruck& t) {
    if (t.verweis && t.lebensdauer.empty()) return true;
    for (const Typausdruck& a : t.argumente)
        if (ohneLebensdauer(a)) return true;
    return false;
}

}  // namespace

void rueckgabeVerweisPruefen(const Funktion& f, Befunde& befunde) {
    const std::string typ = f.rueckgabetyp.zeile ? typText(f.rueckgabetyp) : "";
    if (typ.find('&') == std::string::npos || !ohneLebensdauer(f.rueckgabetyp)) return;
    // A method's reference result borrows from `&self` / `&mut self`.
    if (f.empfang == Empfang::Verweis || f.empfang == Empfang::VeraenderlicherVerweis) return;
    int verweise = 0;
    for (const auto& p : f.parameter)
        if (typText(p.typ).find('&') != std::string::npos) ++verweise;
    if (verweise == 1) return;
    const int32_t zeile = f.rueckgabetyp.zeile;
    const int32_t spalte = f.rueckgabetyp.spalte;
    if (verweise == 0)
        befunde.melden(zeile, spalte,
                       "error[E0106]: `" + f.name + "` gibt einen Verweis `" + typ +
                           "` zurück, hat aber keinen Verweis-Parameter, von dem er stammen könnte -- gib den Wert "
                           "selbst zurück (`" + Typauskunft::ziel(typ) + "`)");
    else
        befunde.melden(zeile, spalte,
                       "error[E0106]: `" + f.name + "` gibt einen Verweis `" + typ +
                           "` zurück, und es ist nicht klar, von welchem der Verweis-Parameter er stammt -- Rust "
                           "braucht dafür eine Lebensdauer-Angabe wie `<'a>`");
}

void feldVerweisPruefen(const Struktur& s, Befunde& befunde) {
    for (const auto& f : s.felder) {
        const std::string typ = typText(f.typ);
        if (typ.find('&') == std::string::npos || !ohneLebensdauer(f.typ)) continue;
        befunde.melden(f.typ.zeile, f.typ.spalte,
                       "error[E0106]: das Feld `" + f.name + "` von `" + s.name + "` ist ein Verweis `" + typ +
                           "` -- dafür braucht `" + s.name + "` eine Lebensdauer-Angabe wie `<'a>`; speichere den "
                           "Wert selbst (`" + Typauskunft::ziel(typ) + "`)");
    }
}

void lebensdauern(const Ablauf& a, Befunde& befunde) {
    leihenDurchlaufen(a, [&](const Ereignis& e, const Leihstand& stand) {
        if (e.art == Ereignis::Art::Rueckgabe) {
            for (int q : e.quellen) {
                auto it = stand.bestand.find(q);
                if (it == stand.bestand.end()) continue;
                for (int nr : it->second) {
                    const Leihe& l = a.leihen[nr];
                    if (l.ort.hatDeref()) continue;
                    const std::string name = a.variablen[l.ort.variable].name;
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0515]: hier wird ein Verweis auf `" + name +
                                       "` zurückgegeben, aber `" + name +
                                       "` gehört der Funktion und verschwindet mit ihrem Ende -- gib den Wert "
                                       "selbst zurück");
                    return;
                }
            }
            return;
        }
        if (e.art != Ereignis::Art::Ende) return;
        for (int nr : stand.lebendeLeihen(true)) {
            const Leihe& l = a.leihen[nr];
            if (l.ort.variable != e.ziel || l.ort.hatDeref()) continue;
            const std::string name = a.variablen[e.ziel].name;
            befunde.melden(l.zeile, l.spalte,
                           "error[E0597]: `" + name + "` lebt nicht lange genug -- der Verweis von hier wird "
                           "noch gebraucht, wenn der Block von `" + name + "` schon zu Ende ist");
        }
    });
}

}  // namespace pruefung
