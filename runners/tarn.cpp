// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// tarn FILE.c: compiles a C file with the system compiler and runs it.
#include "compilerun.h"

int main(int argc, char** argv) {
    CompileJob job;
    job.tool = "tarn";
    job.usage = "Aufruf: tarn datei.c";
    job.compilers = {"cc", "gcc", "clang"};
    job.flags = {"-Wall", "-lm"};
    return compileAndRun(job, argc, argv);
}
