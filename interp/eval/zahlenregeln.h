// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for computing with numbers, each written once: arithmetic and
// comparison of two numbers of one kind, the division rule, the sign
// change, and the cast of a float to an integer. Every path that computes
// (the general evaluator, its shortcuts, the numeric fast path) calls these;
// the diagnostics these rules imply are raised in operatoren.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "eval/methodencodes.h"
#include "front/knoten.h"

// The target of a cast `as T` that numbers allow.
enum class Umwandlungsziel : uint8_t { Keins, Komma, Ganz };

namespace zahlen {

// A number of either kind, unboxed.
struct Zahl {
    bool ganz = true;
    int64_t g = 0;
    double k = 0.0;
};

inline bool istRechnung(Operator op) { return op >= Operator::Plus && op <= Operator::Rest; }
inline bool istVergleich(Operator op) { return op >= Operator::Gleich && op <= Operator::GroesserGleich; }

// `+ - * / %` on two i64 as a release build does it: wrapping, and
// `i64::MIN / -1` wraps too. False only for a division or remainder by
// zero, which panics.
__attribute__((always_inline)) inline bool ganz(Operator op, int64_t a, int64_t b, int64_t& r) {
    switch (op) {
    case Operator::Plus: r = int64_t(uint64_t(a) + uint64_t(b)); return true;
    case Operator::Minus: r = int64_t(uint64_t(a) - uint64_t(b)); return true;
    case Operator::Mal: r = int64_t(uint64_t(a) * uint64_t(b)); return true;
    case Operator::Durch:
    case Operator::Rest:
        if (b == 0) return false;
        if (b == -1) {
            r = op == Operator::Durch ? int64_t(uint64_t(0) - uint64_t(a)) : 0;
            return true;
        }
        r = op == Operator::Durch ? a / b : a % b;
        return true;
    default: return false;
    }
}

// `+ - * / %` on two f64 (IEEE: no panic, `%` is fmod).
__attribute__((always_inline)) inline double komma(Operator op, double a, double b) {
    switch (op) {
    case Operator::Plus: return a + b;
    case Operator::Minus: return a - b;
    case Operator::Mal: return a * b;
    case Operator::Durch: return a / b;
    default: return std::fmod(a, b);
    }
}

// The six comparisons; op must be one of them.
template <class T>
__attribute__((always_inline)) inline bool vergleichen(Operator op, T a, T b) {
    switch (op) {
    case Operator::Gleich: return a == b;
    case Operator::Ungleich: return a != b;
    case Operator::Kleiner: return a < b;
    case Operator::KleinerGleich: return a <= b;
    case Operator::Groesser: return a > b;
    default: return a >= b;
    }
}

// Unary minus on an i64, wrapping.
inline int64_t negiert(int64_t a) { return int64_t(uint64_t(0) - uint64_t(a)); }

// `as i64` of a float: saturating at the ends of the range, NaN gives 0.
inline int64_t nachGanzzahl(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return int64_t(d);
}

// `as f64` or `as i64` (and their kin) of a number; false when the target
// is no number type, which the caller reports.
inline bool umwandeln(Umwandlungsziel ziel, Zahl& z) {
    if (ziel == Umwandlungsziel::Komma) {
        if (z.ganz) z.k = double(z.g);
        z.ganz = false;
        return true;
    }
    if (ziel == Umwandlungsziel::Ganz) {
        if (!z.ganz) z.g = nachGanzzahl(z.k);
        z.ganz = true;
        return true;
    }
    return false;
}

// Repeated wrapping multiplication, done by squaring.
inline int64_t hoch(int64_t basis, int64_t exponent) {
    uint64_t b = uint64_t(basis), e = uint64_t(exponent), r = 1;
    while (e) {
        if (e & 1) r *= b;
        b *= b;
        e >>= 1;
    }
    return int64_t(r);
}

// The methods of numbers that give a number, on `w` with the argument `h`
// (0 without one); false for any other method.
inline bool methode(Methode methode, const Zahl& w, double h, Zahl& e) {
    const double m = w.ganz ? double(w.g) : w.k;
    e.ganz = false;
    switch (methode) {
    case Methode::Sqrt: e.k = std::sqrt(m); return true;
    case Methode::Sin: e.k = std::sin(m); return true;
    case Methode::Cos: e.k = std::cos(m); return true;
    case Methode::Tan: e.k = std::tan(m); return true;
    case Methode::Exp: e.k = std::exp(m); return true;
    case Methode::Ln: e.k = std::log(m); return true;
    case Methode::Log10: e.k = std::log10(m); return true;
    case Methode::Floor: e.k = std::floor(m); return true;
    case Methode::Ceil: e.k = std::ceil(m); return true;
    case Methode::Round: e.k = m >= 0 ? std::floor(m + 0.5) : -std::floor(0.5 - m); return true;
    case Methode::Abs:
        e.ganz = w.ganz;
        if (w.ganz)
            e.g = w.g < 0 ? negiert(w.g) : w.g;
        else
            e.k = std::fabs(m);
        return true;
    case Methode::Powi:
        e.ganz = w.ganz;
        if (w.ganz) {
            const int64_t n = nachGanzzahl(h);
            e.g = n <= 0 ? 1 : hoch(w.g, n);
        } else {
            e.k = std::pow(m, h);
        }
        return true;
    case Methode::Powf: e.k = std::pow(m, h); return true;
    case Methode::Max:
    case Methode::Min: {
        const bool max = methode == Methode::Max;
        e.ganz = w.ganz;
        if (w.ganz)
            e.g = max ? std::max(w.g, nachGanzzahl(h)) : std::min(w.g, nachGanzzahl(h));
        else
            e.k = max ? (h < m ? m : h) : (m < h ? m : h);
        return true;
    }
    default: return false;
    }
}

}  // namespace zahlen
