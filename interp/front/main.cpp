// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// oxlet: runs one source file of the teaching subset of Rust.
#include <cstdio>
#include <string>

#include "front/treiber.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Aufruf: oxlet datei.rs\n", stderr);
        return 2;
    }
    std::FILE* datei = std::fopen(argv[1], "rb");
    if (datei == nullptr) {
        std::fprintf(stderr, "oxlet: %s lässt sich nicht öffnen\n", argv[1]);
        return 2;
    }
    std::string quelltext;
    char puffer[4096];
    size_t gelesen;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0)
        quelltext.append(puffer, gelesen);
    std::fclose(datei);
    return lauf(quelltext);
}
