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
#include <memory>
#include <vector>

#include "front/knoten.h"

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

struct KernOp;
struct KernPlan;

class Rechenkern {
public:
    // The most slots a function may use to run here.
    static constexpr int32_t kMaxPlaetze = 32;

    Rechenkern();
    ~Rechenkern();

    // Compiles every function the fast path can run and sets its
    // `kernPlan`; names must already be resolved to slots.
    void vorbereiten(Programm& programm);

    // Runs f, which has a `kernPlan`, with the given arguments (one per
    // parameter). False when the fast path gave up; nothing observable has
    // happened then. `tiefe` is the caller's call depth, `maxTiefe` the
    // limit, `stapelGrenze` the lowest stack address calls may use,
    // `schritte` the step counter of builds that cap the evaluation steps
    // (null otherwise).
    bool aufrufen(const Funktion& f, const Skalar* argumente, Skalar& ergebnis, int32_t tiefe, int32_t maxTiefe,
                  const char* stapelGrenze, uint64_t* schritte, uint64_t maxSchritte);

private:
    std::vector<std::unique_ptr<KernOp>> ops_;
    std::vector<std::unique_ptr<KernPlan>> plaene_;
};
