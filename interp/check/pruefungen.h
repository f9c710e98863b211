// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ownership checks, one file each; each reports into `befunde`.
#pragma once

#include "check/ablauf.h"
#include "check/befunde.h"

namespace pruefung {

// ausleihen.cpp: E0502, E0499, E0503, E0505, E0506.
void leihkonflikte(const Ablauf& ablauf, Befunde& befunde);
// bewegungen.cpp: E0382, a use after a move on some path.
void bewegungen(const Ablauf& ablauf, Befunde& befunde);
// herausbewegen.cpp: E0507, a move out of an index, a dereference or a field behind a reference.
void herausbewegen(const Ablauf& ablauf, Befunde& befunde);
// veraenderlichkeit.cpp: E0384, E0594, E0596.
void veraenderlichkeit(const Ablauf& ablauf, Befunde& befunde);
// lebensdauern.cpp: E0515 and E0597 in a function; E0106 on its signature and on struct fields.
void lebensdauern(const Ablauf& ablauf, Befunde& befunde);
void rueckgabeVerweisPruefen(const Funktion& funktion, Befunde& befunde);
void feldVerweisPruefen(const Struktur& struktur, Befunde& befunde);
// A returned parameter must carry the lifetime the result names (E0621).
void lebensdauerParameterPruefen(const Funktion& funktion, Befunde& befunde);

}  // namespace pruefung
