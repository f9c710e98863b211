// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How `break`, `continue` and `return` travel: a pending jump that every
// construct checks after evaluating a part and passes outward until the
// loop or call that takes it.
#pragma once

#include <cstdint>

enum class Sprung : uint8_t { Keiner, Abbruch, Naechster, Rueckkehr };

// After a loop's body: a `continue` is taken and the loop goes on, a `break`
// is taken and the loop ends, a `return` ends the loop and travels on.
// True when the loop must end.
inline bool schleifenSprung(Sprung& s) {
    switch (s) {
    case Sprung::Keiner: return false;
    case Sprung::Naechster: s = Sprung::Keiner; return false;
    case Sprung::Abbruch: s = Sprung::Keiner; return true;
    case Sprung::Rueckkehr: return true;
    }
    return true;
}

// Inside the evaluator: leave the current rule when a jump is pending.
#define SPRUNG_PRUEFEN()                                                      \
    do {                                                                      \
        if (__builtin_expect(sprung_ != Sprung::Keiner, 0)) return Wert();    \
    } while (0)
