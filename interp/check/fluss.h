// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The forward data-flow solver the analyses share: the state at each
// block's start, joined over its predecessors, until nothing changes.
#pragma once

#include <set>
#include <vector>

#include "check/ablauf.h"

namespace pruefung {

// `anwenden(ereignis, zustand)` applies one event; `vereinigen(ziel, dazu)`
// joins and says whether `ziel` grew. Returns the state before each block;
// `erreicht` tells which blocks the entry reaches. Blocks are taken lowest
// number first, which is source order, so each is visited few times even
// behind long chains of branches.
template <typename Zustand, typename Anwenden, typename Vereinigen>
std::vector<Zustand> vorwaerts(const Ablauf& a, std::vector<bool>& erreicht, Anwenden anwenden,
                               Vereinigen vereinigen) {
    const size_t n = a.bloecke.size();
    std::vector<Zustand> vor(n);
    erreicht.assign(n, false);
    erreicht[0] = true;
    std::set<int> arbeit{0};
    while (!arbeit.empty()) {
        int b = *arbeit.begin();
        arbeit.erase(arbeit.begin());
        Zustand s = vor[b];
        for (const auto& e : a.bloecke[b].ereignisse) anwenden(e, s);
        for (int f : a.bloecke[b].nachfolger) {
            bool neu = !erreicht[f];
            erreicht[f] = true;
            if (vereinigen(vor[f], s) || neu) arbeit.insert(f);
        }
    }
    return vor;
}

}  // namespace pruefung
