// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: one whole run of oxlet (lexer, parser, evaluator) on the
// input as source text. Built with a cap on evaluation steps so that endless
// loops end; the program's output is discarded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "front/treiber.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    // Programs that read input get an empty one instead of waiting for a terminal.
    if (!std::freopen("/dev/null", "r", stdin)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    lauf(std::string(reinterpret_cast<const char*>(daten), groesse));
    return 0;
}
