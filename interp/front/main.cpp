// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// oxlet: runs one source file of the teaching subset of Rust.
#include <cstdio>
#include <string>

#include "eval/ausgabepuffer.h"
#include "front/treiber.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Aufruf: oxlet datei.rs\n", stderr);
        return 2;
    }
    // A directory opens on Linux and fails only on reading: both are the
    // same error for the learner.
    std::FILE* datei = std::fopen(argv[1], "rb");
    std::string quelltext;
    bool gelesenOk = datei != nullptr;
    if (datei != nullptr) {
        char puffer[4096];
        size_t gelesen;
        while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0)
            quelltext.append(puffer, gelesen);
        gelesenOk = !std::ferror(datei);
        std::fclose(datei);
    }
    if (!gelesenOk) {
        std::fprintf(stderr, "oxlet: %s lässt sich nicht öffnen\n", argv[1]);
        return 2;
    }
    ausgabe::signaleEinrichten();
    return lauf(quelltext);
}
