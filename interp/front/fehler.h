// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Diagnostics and the control-flow signals that travel to the driver.
#pragma once

#include <cstdint>
#include <string>

// One diagnostic: line, column (1-based, in bytes) and the complete message,
// which begins with "error: ", "error[Ennnn]: " or "panicked: ".
struct Fehler {
    int32_t zeile;
    int32_t spalte;
    std::string meldung;
};

[[noreturn]] inline void fehler(int32_t zeile, int32_t spalte, std::string meldung) {
    throw Fehler{zeile, spalte, std::move(meldung)};
}

// `break` and `continue` that left every loop reach the driver as these.
struct Abbruch {};
struct Naechster {};
