// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// E0507: a value that is not copied cannot be moved out of a vector's
// element, out of `*r`, or out of a field behind a reference; only its owner
// may give it away.
#include "check/pruefungen.h"

namespace pruefung {

void herausbewegen(const Ablauf& a, Befunde& befunde) {
    for (const auto& block : a.bloecke) {
        for (const auto& e : block.ereignisse) {
            if (e.art != Ereignis::Art::Zugriff || e.zugriff != Zugriffsart::Bewegen) continue;
            bool index = false, verweis = false;
            for (const auto& s : e.ort.pfad) {
                index |= s.art == Pfadschritt::Art::Index;
                verweis |= s.art == Pfadschritt::Art::Deref;
            }
            if (!index && !verweis) continue;
            const std::string name = ortText(a, e.ort);
            std::string grund = index ? "es ist ein Element von `" + name + "`, und ein Vec gibt seine Elemente nicht "
                                                                      "einzeln her"
                                      : "es gehört dem, worauf der Verweis zeigt, und ein Verweis leiht nur";
            befunde.melden(e.zeile, e.spalte,
                           "error[E0507]: hier lässt sich nichts herausbewegen: " + grund +
                               " -- leihe mit `&` oder kopiere mit `.clone()`");
        }
    }
}

}  // namespace pruefung
