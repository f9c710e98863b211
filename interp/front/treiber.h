// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One complete run of oxlet on a source text.
#pragma once

#include <string>

// Lexes, parses and runs `quelltext`. The program's output goes to stdout; a
// diagnostic goes to stderr as one line "oxlet:LINE:COLUMN MESSAGE", always
// after stdout has been flushed. Returns the exit status: 0 when `main` ran
// to its end, 1 after a diagnostic.
int lauf(const std::string& quelltext);
