// tarnxx FILE.cpp: compiles a C++ file with the compiler of the toolchain
// beside the app (../toolchain/usr/bin/g++-4.4 from this program) and runs it.
#include "compilerun.h"

int main(int argc, char** argv) {
    CompileJob job;
    job.tool = "tarnxx";
    job.usage = "Aufruf: tarnxx datei.cpp";
    job.compilers = {ownDirectory() + "/../toolchain/usr/bin/g++-4.4"};
    job.flags = {"-Wall", "-lm"};
    return compileAndRun(job, argc, argv);
}
