// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles one learner source file and replaces the current process with the
// result. Shared by tarn (C) and tarnxx (C++).
#pragma once

#include <string>
#include <vector>

struct CompileJob {
    std::string tool;                    // name used in messages: "tarn", "tarnxx"
    std::string usage;                   // e.g. "Aufruf: tarn datei.c"
    std::vector<std::string> compilers;  // tried in order; a name without '/' is looked up in PATH
    std::vector<std::string> flags;      // placed after the source file
};

// The first error of a compiler's output as "TOOL:LINE:COL MESSAGE"; LINE and
// COL are 0 when no error names a place in `source`.
std::string firstError(const std::string& tool, const std::string& source,
                       const std::string& compilerOutput);

// Compiles argv[1] into the working directory and execs the program. Returns
// only on failure, with the exit status to end with.
int compileAndRun(const CompileJob& job, int argc, char** argv);

// Directory of the running executable, without a trailing slash.
std::string ownDirectory();
