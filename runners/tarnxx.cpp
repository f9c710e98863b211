// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// tarnxx FILE.cpp: compiles a C++ file with the compiler of the toolchain
// beside the app (see toolchainpath.h) and runs it.
#include "compilerun.h"
#include "toolchainpath.h"

int main(int argc, char** argv) {
    CompileJob job;
    job.tool = "tarnxx";
    job.usage = "Aufruf: tarnxx datei.cpp";
    job.compilers = toolchainCompilers(ownDirectory());
    job.flags = {"-Wall", "-lm"};
    return compileAndRun(job, argc, argv);
}
