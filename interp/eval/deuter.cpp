#include "eval/deuter.h"

#include "front/fehler.h"

Deuter::Deuter(Programm programm) : programm_(std::move(programm)) {}
Deuter::~Deuter() = default;

void Deuter::starten() {
    if (programm_.funktionen.find("main") == programm_.funktionen.end())
        fehler(1, 1, "error[E0601]: `main` fehlt -- jedes Programm faengt dort an");
    // The evaluator is not built yet.
}
