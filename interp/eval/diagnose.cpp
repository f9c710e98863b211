// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Raising a diagnostic at a node, and the diagnostics several rules share.

#include <cstdio>

#include "eval/diagnose.h"
#include "front/fehler.h"

// Uses the node's line and column as the diagnostic's position; the header declares this
// `[[noreturn]]`, and callers such as `bedingungsFehler` rely on that.
void fehlerAn(const Schritt& k, std::string meldung) { fehler(k.zeile, k.spalte, std::move(meldung)); }

void indexPanik(const Schritt& k, size_t laenge, int64_t index) {
    char puffer[160];
    // For a Vec of length 3 and index 5 this gives "the len is 3 but the index is 5". The casts
    // match `%llu` and `%lld` on every platform, and 160 bytes hold the fixed text and two numbers
    // of 20 digits.
    std::snprintf(puffer, sizeof puffer, "panicked: index out of bounds: the len is %llu but the index is %lld",
                  (unsigned long long)laenge, (long long)index);
    fehlerAn(k, puffer);
}

void bedingungsFehler(const Schritt& k, const Wert& b) {
    // `fehlerAn` does not return, so a `while` condition never goes on to the `if` message below.
    if (k.art == Knotenart::While)
        fehlerAn(k, "error[E0308]: die Bedingung von `while` muss `bool` sein, hier steht `" + typname(b) +
                        "` -- Rust hat keine Wahrheit aus Zahlen");
    fehlerAn(k, "error[E0308]: die Bedingung von `if` muss `bool` sein, hier steht `" + typname(b) +
                    "`. Anders als in C gibt es keine Wahrheit aus Zahlen -- schreibe den Vergleich hin");
}


