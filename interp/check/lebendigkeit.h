// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Non-lexical lifetimes: which loans are alive at each event. A variable is
// live where its value may still be used later (backward analysis over the
// graph); a variable holds the loans that flowed into it on some path
// (forward analysis); a loan is alive where a live variable holds it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "check/ablauf.h"

namespace pruefung {

// Which loans each variable may hold: variable to sorted loan numbers.
using Bestand = std::map<int, std::vector<int>>;

// What a check sees at one event.
struct Leihstand {
    const Bestand& bestand;            // before the event
    const std::vector<int>& lebendVor;  // variables live before the event
    const std::vector<int>& lebendNach;  // ... and after it

    // The loans alive before (nach: after) the event.
    std::vector<int> lebendeLeihen(bool nach = false) const;
};

// Walks every event of every reachable block in order with its Leihstand.
void leihenDurchlaufen(const Ablauf& ablauf,
                       const std::function<void(const Ereignis&, const Leihstand&)>& besuchen);

}  // namespace pruefung
