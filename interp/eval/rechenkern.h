// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path for functions that only compute with numbers and bools: no
// strings, vectors, structs, references, output or methods, only other such
// functions as callees. Their values need no sharing, so such a function is
// compiled once into a tree of small operations, each a function pointer
// with its operands at hand, that run on unboxed values in frames on the
// C++ stack.
//
// A call there has no side effects. Whenever something unusual happens (a
// diagnostic is due, a division the full rules must judge, the depth limit)
// the fast path gives up and the caller runs the very same call through the
// general evaluator, which then does and says exactly what the rules say.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eval/schritt.h"

// An unboxed value of the fast path. Trivial, so that frames cost nothing to
// set up; `Skalar{}` is an empty slot.
struct Skalar {
    enum class Sorte : uint8_t { Leer, Einheit, Ganz, Komma, Bool };
    Sorte sorte;
    bool wahr;
    bool veraenderlich;  // as a variable's slot: declared `mut`
    union {
        int64_t g;
        double k;
    };
};

// The limits a run on the fast path keeps: the caller's call depth and the
// limit, the lowest stack address calls may use, and the step counter of
// builds that cap the evaluation steps (null otherwise).
struct KernGrenzen {
    int32_t tiefe = 0;
    int32_t maxTiefe = 0;
    const char* stapelGrenze = nullptr;
    uint64_t* schritte = nullptr;
    uint64_t maxSchritte = 0;
};

struct KernOp;
struct KernPlan;
struct KernSchleife;

class Rechenkern {
public:
    // The most slots a function may use to run here.
    static constexpr int32_t kMaxPlaetze = 32;

    Rechenkern();
    ~Rechenkern();

    // Compiles every function the fast path can run and sets its `kern`;
    // the functions must already be compiled.
    void vorbereiten(std::map<std::string, Funktionsplan>& funktionen);

    // Runs f, which has a `kern`, with the given arguments (one per
    // parameter). False when the fast path gave up; nothing observable has
    // happened then.
    bool aufrufen(const Funktionsplan& f, const Skalar* argumente, Skalar& ergebnis, const KernGrenzen& grenzen);

    // How a loop on the fast path ended.
    enum class Ausgang { Aufgegeben, Fertig, Rueckkehr };

    // Runs a loop that has a `kernSchleife` in `rahmen`, an unboxed copy of
    // the enclosing call's slots (kMaxPlaetze of them, empty beyond the
    // call's). On Rueckkehr the loop ran a `return` with the value in
    // `rueckgabe`.
    Ausgang schleife(const Schritt& k, Skalar* rahmen, Skalar& rueckgabe, const KernGrenzen& grenzen);

    // The slots of the enclosing call a compiled loop may assign to.
    static const std::vector<int32_t>& geschrieben(const Schritt& k);

private:

    std::vector<std::unique_ptr<KernOp>> ops_;
    std::vector<std::unique_ptr<KernPlan>> plaene_;
    std::vector<std::unique_ptr<KernSchleife>> schleifen_;
};
