// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Use after move (E0382) on every path: a forward analysis of the places
// that may have been moved out, whether or not a given run takes the path
// that moves them. A struct's fields move one by one.
#include <algorithm>

#include "check/fluss.h"
#include "check/pruefungen.h"

namespace pruefung {

namespace {

struct Bewegung {
    Ort ort;
    int nummer;  // of the moving event
    int32_t zeile;
};

using Bewegt = std::vector<Bewegung>;

bool gleich(const Ort& a, const Ort& b) { return liegtIn(a, b) && a.pfad.size() == b.pfad.size(); }

bool vereinigen(Bewegt& ziel, const Bewegt& dazu) {
    bool geaendert = false;
    for (const auto& m : dazu) {
        bool da = std::any_of(ziel.begin(), ziel.end(),
                              [&](const Bewegung& x) { return x.nummer == m.nummer && gleich(x.ort, m.ort); });
        if (!da) {
            ziel.push_back(m);
            geaendert = true;
        }
    }
    return geaendert;
}

void anwenden(const Ereignis& e, Bewegt& b) {
    if (e.art == Ereignis::Art::Ende) {
        b.erase(std::remove_if(b.begin(), b.end(), [&](const Bewegung& m) { return m.ort.variable == e.ziel; }),
                b.end());
        return;
    }
    if (e.art != Ereignis::Art::Zugriff) return;
    if (e.zugriff == Zugriffsart::Schreiben || e.zugriff == Zugriffsart::Anlegen) {
        // A new value makes the place and everything in it whole again.
        b.erase(std::remove_if(b.begin(), b.end(), [&](const Bewegung& m) { return liegtIn(m.ort, e.ort); }),
                b.end());
    } else if (e.zugriff == Zugriffsart::Bewegen && !e.ort.hatDeref()) {
        b.push_back({e.ort, e.nummer, e.zeile});
    }
}

void pruefen(const Ablauf& a, const Ereignis& e, const Bewegt& b, Befunde& befunde) {
    if (e.art != Ereignis::Art::Zugriff || e.zugriff == Zugriffsart::Anlegen) return;
    for (const auto& m : b) {
        bool betroffen = e.zugriff == Zugriffsart::Schreiben
                             ? liegtIn(e.ort, m.ort) && !gleich(e.ort, m.ort)
                             : ueberlappen(e.ort, m.ort);
        if (!betroffen) continue;
        const std::string bewegt = ortText(a, m.ort);
        const std::string genutzt = ortText(a, e.ort);
        std::string wann = m.nummer >= e.nummer ? " in der vorigen Runde der Schleife"
                                                : " in Zeile " + std::to_string(m.zeile);
        std::string meldung = "error[E0382]: ";
        if (liegtIn(e.ort, m.ort))
            meldung += "`" + bewegt + "` wurde" + wann + " weitergegeben und gehört jetzt jemand anderem. ";
        else
            meldung += "`" + genutzt + "` ist nicht mehr vollständig: `" + bewegt + "` wurde" + wann +
                       " weitergegeben. ";
        meldung += "Wer beides braucht, leiht mit `&" + bewegt + "` aus oder kopiert mit `" + bewegt + ".clone()`";
        befunde.melden(e.zeile, e.spalte, meldung);
        return;
    }
}

}  // namespace

void bewegungen(const Ablauf& a, Befunde& befunde) {
    std::vector<bool> erreicht;
    std::vector<Bewegt> vor = vorwaerts<Bewegt>(a, erreicht, anwenden, vereinigen);
    const size_t n = a.bloecke.size();
    for (size_t b = 0; b < n; ++b) {
        if (!erreicht[b]) continue;
        Bewegt s = vor[b];
        for (const auto& e : a.bloecke[b].ereignisse) {
            pruefen(a, e, s, befunde);
            anwenden(e, s);
        }
    }
}

}  // namespace pruefung
