// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the first error out of gcc's and clang's output.
#include <cstdio>
#include <string>

#include "compilerun.h"

namespace {

// Feeds captured compiler output to firstError and compares the single line it returns, in the
// form name:line:column message, against each case's expectation. Every mismatch is printed, and
// the program exits 1 if any case failed. A place is kept only for a message in the learner's
// file; any other message reports 0:0, and empty output gives an empty string.
struct Case {
    const char* what;
    const char* output;
    const char* expected;
};

// The path must match exactly up to the colon; lauf.c.h only shares its prefix.
const char* const kSource = "/home/u/.cache/quellbrett/lauf.c";

const Case kCases[] = {
    {"first error in the learner's file wins",
     "/home/u/.cache/quellbrett/lauf.c: In function 'main':\n"
     "/home/u/.cache/quellbrett/lauf.c:3:5: warning: unused variable 'y' [-Wunused-variable]\n"
     "/home/u/.cache/quellbrett/lauf.c:4:21: error: expected expression before ';' token\n"
     "    4 | int main(){ int x = ; }\n"
     "      |                     ^\n"
     "/home/u/.cache/quellbrett/lauf.c:9:1: error: expected declaration\n",
     "tarn:4:21 expected expression before ';' token"},
    {"fatal error",
     "/home/u/.cache/quellbrett/lauf.c:1:10: fatal error: nonexist.h: No such file or directory\n"
     "compilation terminated.\n",
     "tarn:1:10 nonexist.h: No such file or directory"},
    {"linker error has no place",
     "/usr/bin/ld: /tmp/ccR55DtH.o: in function `main':\n"
     "lauf.c:(.text+0xa): undefined reference to `foo'\n"
     "collect2: error: ld returned 1 exit status\n",
     "tarn:0:0 undefined reference to `foo'"},
    {"error in a header: message without a place",
     "In file included from /home/u/.cache/quellbrett/lauf.c:1:\n"
     "/home/u/.cache/quellbrett/h.h:2:3: error: unknown type name 'foo'\n",
     "tarn:0:0 unknown type name 'foo'"},
    {"a file whose name only starts like the learner's is another file",
     "/home/u/.cache/quellbrett/lauf.c.h:2:3: error: bad\n", "tarn:0:0 bad"},
    {"notes and warnings are no errors, the last line is taken",
     "/home/u/.cache/quellbrett/lauf.c:2:1: warning: w\nsomething odd happened\n\n",
     "tarn:0:0 something odd happened"},
    {"nothing at all", "", ""},
};

}  // namespace

int main() {
    int failures = 0;
    for (const Case& c : kCases) {
        // The first argument becomes the prefix of the returned line.
        const std::string got = firstError("tarn", kSource, c.output);
        if (got != c.expected) {
            std::printf("FAIL %s\n  got:      '%s'\n  expected: '%s'\n", c.what, got.c_str(),
                        c.expected);
            ++failures;
        }
    }
    // The case count comes from the array's size, so a new row needs no separate counter.
    std::printf("%d of %zu cases failed\n", failures, sizeof kCases / sizeof kCases[0]);
    // Exit status 1 marks any failure.
    return failures == 0 ? 0 : 1;
}
