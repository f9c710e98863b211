// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/besitzpruefung.h"

#include <algorithm>
#include <vector>

#include "check/ablauf.h"
#include "check/pruefungen.h"
#include "front/fehler.h"

namespace {

// Functions in the order they stand in the source, as rustc checks them.
std::vector<const Funktion*> funktionenInQuellreihenfolge(const Programm& programm) {
    // Only functions with a body are collected; the pointers refer into `programm.funktionen` and
    // stay valid only while the program is unchanged.
    std::vector<const Funktion*> funktionen;
    for (const auto& [name, f] : programm.funktionen)
        if (f.rumpf) funktionen.push_back(&f);
    // Sorts by (line, column), so a function at 3:1 comes before one at 10:5. Functions at the
    // same position keep the order the map yields them in.
    std::stable_sort(funktionen.begin(), funktionen.end(), [](const Funktion* a, const Funktion* b) {
        return std::make_pair(a->zeile, a->spalte) < std::make_pair(b->zeile, b->spalte);
    });
    return funktionen;
}

}  // namespace

// One `Befunde` gathers findings from all signatures and struct fields. Because `melden` keeps
// only the finding with the smallest (line, column), the error reported is the earliest in the
// source, not the first one found.
void lebensdauerAngabenPruefen(const Programm& programm) {
    using namespace pruefung;
    Befunde befunde;
    for (const auto& [name, f] : programm.funktionen) rueckgabeVerweisPruefen(f, befunde);
    for (const auto& [name, s] : programm.strukturen) feldVerweisPruefen(s, befunde);
    if (befunde.gefunden()) fehler(befunde.zeile(), befunde.spalte(), befunde.meldung());
}

void besitzPruefen(const Programm& programm, const Typen& typen) {
    using namespace pruefung;
    // Each function gets a fresh `Befunde`, and `fehler` stops at the first function in source
    // order that has any finding, so later functions are never reported.
    for (const Funktion* f : funktionenInQuellreihenfolge(programm)) {
        Ablauf ablauf = ablaufBauen(programm, *f, typen);
        Befunde befunde;
        // All six checks run before anything is reported, so the earliest position among all their
        // findings wins, whichever check found it.
        veraenderlichkeit(ablauf, befunde);
        herausbewegen(ablauf, befunde);
        bewegungen(ablauf, befunde);
        leihkonflikte(ablauf, befunde);
        lebensdauern(ablauf, befunde);
        lebensdauerParameterPruefen(*f, befunde);
        if (befunde.gefunden()) fehler(befunde.zeile(), befunde.spalte(), befunde.meldung());
    }
}
