// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Borrow conflicts: every access to a place against the loans still alive
// there. E0502 (`&` against `&mut`), E0499 (two `&mut`), E0503 (a use while
// borrowed `&mut`), E0505 (a move while borrowed), E0506 (an assignment
// while borrowed).
#include "check/pruefungen.h"

#include "check/lebendigkeit.h"

namespace pruefung {

namespace {

// True when any step of the path is an index.
bool hatIndex(const Ort& o) {
    for (const auto& s : o.pfad)
        if (s.art == Pfadschritt::Art::Index) return true;
    return false;
}

// Whether `innen` lies in `aussen` only behind a reference: overwriting the
// reference `r` leaves what `*r` points to untouched.
bool nurHinterVerweis(const Ort& innen, const Ort& aussen) {
    // True when `innen` lies within `aussen` and some step past `aussen`'s path is a dereference:
    // a loan of `*r` lies behind `r`.
    if (!liegtIn(innen, aussen)) return false;
    for (size_t i = aussen.pfad.size(); i < innen.pfad.size(); ++i)
        if (innen.pfad[i].art == Pfadschritt::Art::Deref) return true;
    return false;
}

std::string wo(const Leihe& l) { return " (ausgeliehen in Zeile " + std::to_string(l.zeile) + ")"; }

}  // namespace

// Walks the events with the loans alive at each; every access is compared with each overlapping
// live loan, so one access can give several findings.
void leihkonflikte(const Ablauf& a, Befunde& befunde) {
    leihenDurchlaufen(a, [&](const Ereignis& e, const Leihstand& stand) {
        // Creating a place never conflicts with a loan.
        if (e.art != Ereignis::Art::Zugriff || e.zugriff == Zugriffsart::Anlegen) return;
        Zugriffsart art = e.zugriff;
        // An element is reached through `Index` / `IndexMut`: reading it
        // borrows the vector `&`, writing it `&mut`.
        if (hatIndex(e.ort)) {
            // Writing or changing an element counts as a `&mut` borrow of the container, reading
            // it as a `&` borrow.
            if (art == Zugriffsart::Schreiben || art == Zugriffsart::Aendern) art = Zugriffsart::Veraenderlich;
            if (art == Zugriffsart::Lesen) art = Zugriffsart::Gemeinsam;
        }
        for (int nr : stand.lebendeLeihen()) {
            const Leihe& l = a.leihen[nr];
            if (!ueberlappen(l.ort, e.ort)) continue;
            // Overwriting `r` while only `*r` is borrowed is allowed.
            if (art == Zugriffsart::Schreiben && nurHinterVerweis(l.ort, e.ort)) continue;
            const std::string name = ortText(a, e.ort);
            const std::string geliehen = ortText(a, l.ort);
            const std::string methode = e.methode.empty() ? std::string() : "`" + e.methode + "` ";
            switch (art) {
            case Zugriffsart::Lesen:
            case Zugriffsart::Aendern:
                // A shared loan allows reading but not changing (E0506); a mutable loan forbids
                // both (E0503).
                if (!l.veraenderlich) {
                    if (art == Zugriffsart::Lesen) continue;
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0506]: `" + name + "` ist gerade ausgeliehen" + wo(l) +
                                       " und darf nicht geändert werden, solange die Ausleihe noch gebraucht wird");
                } else {
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0503]: `" + name + "` ist veränderlich ausgeliehen" + wo(l) +
                                       " und lässt sich nicht benutzen, solange die Ausleihe noch gebraucht wird");
                }
                break;
            case Zugriffsart::Gemeinsam:
                // Two shared borrows never conflict; against a mutable loan the message names the
                // method when the event has one.
                if (!l.veraenderlich) continue;
                befunde.melden(e.zeile, e.spalte,
                               "error[E0502]: " +
                                   (methode.empty() ? "`" + name + "` ist"
                                                    : methode + "liest `" + name + "`, aber es ist") +
                                   " veränderlich ausgeliehen" + wo(l) +
                                   "; solange diese Ausleihe noch gebraucht wird, gibt es kein zweites `&`");
                break;
            case Zugriffsart::Veraenderlich:
                // A second `&mut` is E0499; a `&mut` against a shared loan is E0502.
                if (l.veraenderlich)
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0499]: `" + geliehen + "` ist schon veränderlich ausgeliehen" + wo(l) +
                                       ". Zwei `&mut` auf dieselbe Sache gibt es nie -- das ist die Regel, die "
                                       "Rust vor Datenrennen schützt");
                else
                    befunde.melden(e.zeile, e.spalte,
                                   "error[E0502]: " +
                                       (methode.empty() ? "`" + name + "` ist"
                                                        : methode + "ändert `" + name + "`, aber es ist") +
                                       " gemeinsam ausgeliehen" + wo(l) +
                                       "; solange ein `&` noch gebraucht wird, gibt es kein `&mut`");
                break;
            case Zugriffsart::Bewegen:
                // A move conflicts with any overlapping loan, shared or mutable.
                befunde.melden(e.zeile, e.spalte,
                               "error[E0505]: `" + name + "` ist ausgeliehen" + wo(l) +
                                   " und kann nicht weitergegeben werden, solange die Ausleihe noch gebraucht wird");
                break;
            case Zugriffsart::Schreiben:
                // A write conflicts with any overlapping loan not skipped by the dereference case
                // above.
                befunde.melden(e.zeile, e.spalte,
                               "error[E0506]: `" + name + "` ist gerade ausgeliehen" + wo(l) +
                                   " und darf nicht geändert werden, solange die Ausleihe noch gebraucht wird");
                break;
            case Zugriffsart::Anlegen: break;
            }
        }
    });
}

}  // namespace pruefung
