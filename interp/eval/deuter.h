// The interpreter object: holds the program's tables and runs `main`.
#pragma once

#include "front/knoten.h"

class Deuter {
public:
    explicit Deuter(Programm programm);
    ~Deuter();

    // Runs `main`. Throws Fehler (also when there is no `main`), Abbruch or
    // Naechster; a `return` in `main` ends the run normally.
    void starten();

private:
    Programm programm_;
};
