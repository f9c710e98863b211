// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lebendigkeit.h"

#include <algorithm>

#include "check/fluss.h"

namespace pruefung {

namespace {

using Menge = std::vector<int>;  // sorted

// Inserts x at its sorted position unless it is already there, so a Menge stays sorted and free of
// duplicates; for example {1,4} with 3 gives {1,3,4}.
void hinzufuegen(Menge& m, int x) {
    auto it = std::lower_bound(m.begin(), m.end(), x);
    if (it == m.end() || *it != x) m.insert(it, x);
}

// Finds x by binary search and removes it; an absent x leaves the set as it was.
void entfernen(Menge& m, int x) {
    auto it = std::lower_bound(m.begin(), m.end(), x);
    if (it != m.end() && *it == x) m.erase(it);
}

// Both sets must be sorted. The union always contains all of ziel, so an unchanged size means
// nothing was added. For example {1,3} joined with {2,3} gives {1,2,3}: size 3 against 2, so true.
bool vereinigen(Menge& ziel, const Menge& dazu) {
    Menge neu;
    neu.reserve(ziel.size() + dazu.size());
    std::set_union(ziel.begin(), ziel.end(), dazu.begin(), dazu.end(), std::back_inserter(neu));
    if (neu.size() == ziel.size()) return false;
    ziel.swap(neu);
    return true;
}

// Joins variable by variable. The result is true only when some variable's loan set grew, and that
// is what makes vorwaerts queue the successor again.
bool vereinigen(Bestand& ziel, const Bestand& dazu) {
    bool geaendert = false;
    for (const auto& [v, leihen] : dazu) geaendert |= vereinigen(ziel[v], leihen);
    return geaendert;
}

// The loans an event hands on, applied to `b`.
void weitergeben(const Ablauf& a, const Ereignis& e, Bestand& b) {
    // Collects the loans held by any of the source variables into one sorted set.
    auto leihenVon = [&](const std::vector<int>& quellen) {
        Menge m;
        for (int q : quellen) {
            auto it = b.find(q);
            if (it != b.end()) vereinigen(m, it->second);
        }
        return m;
    };
    if (e.art == Ereignis::Art::Ende) {
        // Out of scope, the variable is used no more.
        b.erase(e.ziel);
        return;
    }
    // A borrow: the target holds exactly its sources' loans plus the new one, and this replaces
    // whatever it held before.
    if (e.art == Ereignis::Art::Zugriff && e.leihe >= 0) {
        Menge m = leihenVon(e.quellen);
        hinzufuegen(m, e.leihe);
        b[e.ziel] = std::move(m);
    } else if (e.art == Ereignis::Art::Binden) {
        Menge m = leihenVon(e.quellen);
        if (e.hinzu) {
            if (!m.empty()) vereinigen(b[e.ziel], m);
        } else if (m.empty()) {
            b.erase(e.ziel);
        } else {
            b[e.ziel] = std::move(m);
        }
    }
    // A source marked einmalig hands its loans on completely and keeps none, unless it is also the
    // target.
    for (int q : e.quellen)
        if (a.variablen[q].einmalig && q != e.ziel) b.erase(q);
}

// The variables an event reads and the one it overwrites.
void nutztUndSetzt(const Ereignis& e, Menge& lebend, const std::vector<bool>& beachtet) {
    // Walking backward, an overwrite ends a variable's liveness before the event. A read makes it
    // live, but only for variables known to hold loans.
    auto setzen = [&](int v) {
        if (v >= 0) entfernen(lebend, v);
    };
    auto nutzen = [&](int v) {
        if (v >= 0 && beachtet[v]) hinzufuegen(lebend, v);
    };
    // setzen runs before nutzen, so a variable that one event both overwrites and reads stays live
    // before that event.
    switch (e.art) {
    case Ereignis::Art::Zugriff:
        if (e.leihe >= 0) setzen(e.ziel);
        // Creating a place, or writing to a whole variable, does not read its old value; a write
        // through a path does.
        if (e.zugriff != Zugriffsart::Anlegen &&
            !(e.zugriff == Zugriffsart::Schreiben && e.ort.pfad.empty()))
            nutzen(e.ort.variable);
        for (int q : e.quellen) nutzen(q);
        break;
    case Ereignis::Art::Binden:
        if (!e.hinzu) setzen(e.ziel);
        for (int q : e.quellen) nutzen(q);
        break;
    case Ereignis::Art::Nutzen:
    case Ereignis::Art::Rueckgabe:
        for (int q : e.quellen) nutzen(q);
        break;
    case Ereignis::Art::Ende: break;
    }
}

}  // namespace

// The loans still in use: the union of the loans held by each variable that is live before, or
// after, the event.
std::vector<int> Leihstand::lebendeLeihen(bool nach) const {
    Menge m;
    for (int v : nach ? lebendNach : lebendVor) {
        auto it = bestand.find(v);
        if (it != bestand.end()) vereinigen(m, it->second);
    }
    return m;
}

void leihenDurchlaufen(const Ablauf& a, const std::function<void(const Ereignis&, const Leihstand&)>& besuchen) {
    const size_t n = a.bloecke.size();

    // Forward: the loans each variable may hold at each block's start.
    std::vector<bool> erreicht;
    // This is filled by the forward pass and read by the backward pass, which therefore must run
    // second. Only variables that ever hold a loan are tracked for liveness.
    std::vector<bool> beachtet(a.variablen.size(), false);
    std::vector<Bestand> bestandVor = vorwaerts<Bestand>(
        a, erreicht,
        [&](const Ereignis& e, Bestand& s) {
            weitergeben(a, e, s);
            if (e.ziel >= 0 && s.count(e.ziel)) beachtet[e.ziel] = true;
        },
        [](Bestand& ziel, const Bestand& dazu) { return vereinigen(ziel, dazu); });

    // Backward: the variables that hold loans and are live at each block's end.
    std::vector<Menge> lebendNach(n), lebendVor(n);
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        // Visits blocks from the highest number down, so blocks later in source order are usually
        // done first. The sweep repeats until no block's sets change.
        for (size_t i = n; i-- > 0;) {
            Menge aus;
            for (int f : a.bloecke[i].nachfolger) vereinigen(aus, lebendVor[f]);
            Menge ein = aus;
            const auto& liste = a.bloecke[i].ereignisse;
            for (auto e = liste.rbegin(); e != liste.rend(); ++e) nutztUndSetzt(*e, ein, beachtet);
            if (ein != lebendVor[i] || aus != lebendNach[i]) {
                lebendVor[i] = std::move(ein);
                lebendNach[i] = std::move(aus);
                geaendert = true;
            }
        }
    }

    for (size_t b = 0; b < n; ++b) {
        // Unreached blocks have no forward state, so they get no visits.
        if (!erreicht[b]) continue;
        const auto& liste = a.bloecke[b].ereignisse;
        std::vector<Menge> nachEreignis(liste.size() + 1);
        nachEreignis[liste.size()] = lebendNach[b];
        // nachEreignis[i] is the live set just before event i, and nachEreignis[i+1] is the set
        // just after it.
        for (size_t i = liste.size(); i-- > 0;) {
            nachEreignis[i] = nachEreignis[i + 1];
            nutztUndSetzt(liste[i], nachEreignis[i], beachtet);
        }
        Bestand s = bestandVor[b];
        for (size_t i = 0; i < liste.size(); ++i) {
            Leihstand stand{s, nachEreignis[i], nachEreignis[i + 1]};
            // The callback sees the loans as they stand before the event is applied; weitergeben
            // then advances s for the next event.
            besuchen(liste[i], stand);
            weitergeben(a, liste[i], s);
        }
    }
}

}  // namespace pruefung
