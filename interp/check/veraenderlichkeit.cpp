// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Who may change what: a variable is assigned again only when declared
// `mut` (E0384); a field only when its owner is `mut` or reached through
// `&mut` (E0594); `&mut`, a changing method and writing an element need a
// `mut` owner or a `&mut` (E0596).
#include "check/pruefungen.h"

namespace pruefung {

namespace {

// The last `[i]` (on a Vec or slice) or `*` step of a place; -1 when it
// has none. An array's element belongs to its owner as a field does.
int letzterBesondererSchritt(const Ort& o, size_t bis) {
    for (size_t i = bis; i-- > 0;)
        if (o.pfad[i].art != Pfadschritt::Art::Feld && !o.pfad[i].imArray) return static_cast<int>(i);
    return -1;
}

// Whether the first `laenge` steps of `o` may be borrowed `&mut`; if not,
// `grund` says why.
bool veraenderlichLeihbar(const Ablauf& a, const Ort& o, size_t laenge, std::string& grund) {
    int i = letzterBesondererSchritt(o, laenge);
    if (i < 0) {
        const Variable& v = a.variablen[o.variable];
        if (v.mut) return true;
        grund = "`" + v.name + "` ist nicht veränderlich";
        return false;
    }
    if (o.pfad[i].art == Pfadschritt::Art::Index) return veraenderlichLeihbar(a, o, i, grund);
    if (o.pfad[i].veraenderlich) return true;
    grund = "das ist eine gemeinsame Ausleihe `&`";
    return false;
}

void elementNichtVeraenderlich(const Ereignis& e, const std::string& grund, Befunde& befunde) {
    befunde.melden(e.zeile, e.spalte,
                   "error[E0596]: " + grund + " -- ein Element ändern gibt es nur mit `let mut` oder durch `&mut`");
}

}  // namespace

void veraenderlichkeit(const Ablauf& a, Befunde& befunde) {
    for (const auto& block : a.bloecke) {
        for (const auto& e : block.ereignisse) {
            if (e.art != Ereignis::Art::Zugriff) continue;
            const Ort& o = e.ort;
            const Variable& v = a.variablen[o.variable];
            std::string grund;
            if (e.zugriff == Zugriffsart::Veraenderlich) {
                if (veraenderlichLeihbar(a, o, o.pfad.size(), grund)) continue;
                if (e.fuerElement) {
                    elementNichtVeraenderlich(e, grund, befunde);
                    continue;
                }
                std::string was = e.methode.empty() ? "`&mut` gibt es nur auf `let mut`"
                                                    : "`" + e.methode + "` verlangt `let mut`";
                if (o.hatDeref())
                    was = e.methode.empty() ? "`&mut` gibt es nur durch `&mut`"
                                            : "ändern darf nur, wer `&mut` bekommen hat";
                befunde.melden(e.zeile, e.spalte, "error[E0596]: " + grund + " -- " + was);
                continue;
            }
            if (e.zugriff != Zugriffsart::Schreiben && e.zugriff != Zugriffsart::Aendern) continue;
            if (o.pfad.empty()) {
                if (!v.mut)
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0384]: `" + v.name + "` ist nicht veränderlich -- schreibe `let mut " +
                                       v.name + "`");
                continue;
            }
            int i = letzterBesondererSchritt(o, o.pfad.size());
            if (i >= 0 && o.pfad[i].art == Pfadschritt::Art::Index) {
                // Writing an element borrows the vector `&mut`.
                if (!veraenderlichLeihbar(a, o, i, grund)) elementNichtVeraenderlich(e, grund, befunde);
                continue;
            }
            if (i >= 0) {
                if (!o.pfad[i].veraenderlich)
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0594]: das ist eine gemeinsame Ausleihe `&` -- schreiben darf nur, wer "
                                   "`&mut` bekommen hat");
                continue;
            }
            if (!v.mut)
                befunde.melden(e.zeile, e.spalte,
                               "error[E0594]: `" + ortText(a, o) + "` gehört zu `" + v.name +
                                   "`, und das ist nicht veränderlich -- schreibe `let mut " + v.name + "`");
        }
    }
}

}  // namespace pruefung
